/*
 * These tests drive a save slot through writes, drops, setting aside and failures, and compare
 * what the slot reports with what is on disk. Changes may still be pending when a call returns, so
 * the tests call Settle or end the slot's life before they look at the file, or ask the slot
 * itself through Read. Opening also takes a lock on the save and clears out temporary files of
 * ended processes.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/FileSaveSlot.h"
#include "platform/headless/MemoryLog.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::FileSaveSlot;
using platform::SaveSlot;
using Kind = SaveSlot::Found::Kind;
struct SaveSlotFile : ludo::testsupport::TempFolder {
    // A member of the fixture, so it outlives the slots, which are locals of the test bodies.
    platform::MemoryLog log;
};

TEST_F(SaveSlotFile, KeepsTheLastTextWrittenUntilDroppedAndMakesItsFolder) {
    // The "ludo" folder does not exist yet, so the slot has to make it.
    const auto slot = FileSaveSlot::Open(folder / "ludo" / "match.json", log);
    EXPECT_EQ(slot->Read().kind, Kind::Nothing);
    EXPECT_EQ(slot->Drop(), std::nullopt);
    EXPECT_EQ(slot->Settle(), std::nullopt) << "an empty slot drops quietly";

    EXPECT_EQ(slot->Write("{\"turn\":1}"), std::nullopt);
    EXPECT_EQ(slot->Write("{\"turn\":2}"), std::nullopt);
    const SaveSlot::Found found = slot->Read();
    EXPECT_EQ(found.kind, Kind::Text);
    EXPECT_EQ(found.text, "{\"turn\":2}");
    // Settling first matters for the count below: a write still under way could show its temporary
    // file.
    EXPECT_EQ(slot->Settle(), std::nullopt);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "ludo"), fs::directory_iterator()), 2)
        << "the save and its lock file, no temporary file";

    EXPECT_EQ(slot->Drop(), std::nullopt);
    EXPECT_EQ(slot->Read().kind, Kind::Nothing);
    EXPECT_FALSE(fs::exists(folder / "ludo" / "match.json"));
}

// The slot writes on a thread of its own; whatever it is asked in a row, the file ends as the
// last change leaves it, and the slot makes that change before it ends.
TEST_F(SaveSlotFile, MakesItsChangesInTheOrderAskedAndTheLastBeforeItEnds) {
    const fs::path file = folder / "match.json";
    const auto turn = [](int number) { return "{\"turn\":" + std::to_string(number) + "}"; };
    {
        const auto slot = FileSaveSlot::Open(file, log);
        // None of the 200 writes is waited for, yet the Read below has to give the last one,
        // number 199.
        for (int i = 0; i < 200; ++i) slot->Write(turn(i));
        EXPECT_EQ(slot->Read().text, turn(199));
        slot->Write(turn(200));
        slot->Drop();
        EXPECT_EQ(slot->Read().kind, Kind::Nothing) << "a drop after a write is never overtaken";
        slot->Drop();
        // Nothing settles this write; the slot's end at the closing brace has to bring it to disk.
        slot->Write(turn(201));
    }
    EXPECT_EQ(Read(file), turn(201));
    {
        // The file now holds turn 201, so it is gone at the end only if the last drop really
        // removes it.
        const auto slot = FileSaveSlot::Open(file, log);
        slot->Write(turn(202));
        slot->Drop();
    }
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(SaveSlotFile, SetsItsTextAsideInPlaceOfAnOlderOne) {
    const fs::path file = folder / "match.json";
    const auto slot = FileSaveSlot::Open(file, log);
    EXPECT_EQ(slot->AsideName(), (folder / "match.json.bad").string());
    // An older set-aside file is in the way, and SetAside has to replace it rather than fail.
    Write(folder / "match.json.bad", "set aside before");
    Write(file, "{not a match");
    EXPECT_EQ(slot->SetAside(), std::nullopt);
    EXPECT_EQ(slot->Read().kind, Kind::Nothing);
    EXPECT_EQ(Read(folder / "match.json.bad"), "{not a match");
}

TEST_F(SaveSlotFile, AFolderInItsPlaceCannotBeReadOrWritten) {
    const fs::path file = folder / "match.json";
    // A folder under the save's own name makes reading and writing fail without any change to
    // permissions.
    fs::create_directories(file);
    const auto slot = FileSaveSlot::Open(file, log);
    const SaveSlot::Found found = slot->Read();
    EXPECT_EQ(found.kind, Kind::Unreadable);
    EXPECT_EQ(found.text, "it is a folder, not a file");
    // Each failure told once: by the write itself or by the call after it.
    std::vector<SaveSlot::Failure> told;
    // A braced list is evaluated from left to right, so the four calls run in this order. Which
    // call reports a failure depends on the writing thread, so the test gathers the reports and
    // checks that two writes give two in total.
    for (const auto& failure :
         {slot->Write("{}"), slot->Write("{}"), slot->Settle(), slot->Settle()})
        if (failure) told.push_back(*failure);
    const SaveSlot::Failure directory{SaveSlot::Failure::Change::Write, "Is a directory"};
    EXPECT_EQ(told, (std::vector{directory, directory}));
    EXPECT_TRUE(fs::is_directory(file));
}

TEST_F(SaveSlotFile, IsKeptByOneProgramAtATimeWhichRemovesTheLeftoversOfKilledWriters) {
    const fs::path file = folder / "match.json";
    // The child ends at once and waitpid collects it, which yields a process number that no longer
    // belongs to a running process. _exit keeps the child from running the test program's exit
    // handlers or flushing its copied buffers.
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    // The process number in the name tells whether the writer still runs: this file must go, while
    // the one with number 1 must stay.
    const fs::path leftover = folder / ("match.json.tmp." + std::to_string(gone) + ".0");
    const fs::path running = folder / "match.json.tmp.1.0";  // the init process never ends
    Write(leftover, "{\"version\":1,");
    Write(running, "{\"version\":1,\"mode\"");

    auto first = FileSaveSlot::Open(file, log);
    ASSERT_TRUE(first);
    EXPECT_FALSE(fs::exists(leftover));
    EXPECT_TRUE(fs::exists(running));
    EXPECT_TRUE(log.lines.empty());

    EXPECT_EQ(FileSaveSlot::Open(file, log), nullptr) << "kept by the first";
    EXPECT_EQ(log.lines, std::vector<std::string>{"Another copy of the game keeps its match in " +
                                                  file.string() + "; this one keeps none"});
    // The first slot has to end before the next Open, since its lock lasts as long as it does.
    first.reset();
    EXPECT_TRUE(FileSaveSlot::Open(file, log)) << "free once the first is gone";
}

}  // namespace
