#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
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
    platform::MemoryLog log;
};

TEST_F(SaveSlotFile, KeepsTheLastTextWrittenUntilDroppedAndMakesItsFolder) {
    const auto slot = FileSaveSlot::Open(folder / "ludo" / "match.json", log);
    EXPECT_EQ(slot->Read().kind, Kind::Nothing);
    EXPECT_EQ(slot->Drop(), std::nullopt) << "an empty slot drops quietly";

    ASSERT_EQ(slot->Write("{\"turn\":1}"), std::nullopt);
    ASSERT_EQ(slot->Write("{\"turn\":2}"), std::nullopt);
    const SaveSlot::Found found = slot->Read();
    EXPECT_EQ(found.kind, Kind::Text);
    EXPECT_EQ(found.text, "{\"turn\":2}");
    EXPECT_FALSE(fs::exists(folder / "ludo" / "match.json.tmp"));

    EXPECT_EQ(slot->Drop(), std::nullopt);
    EXPECT_EQ(slot->Read().kind, Kind::Nothing);
    EXPECT_FALSE(fs::exists(folder / "ludo" / "match.json"));
}

TEST_F(SaveSlotFile, SetsItsTextAsideInPlaceOfAnOlderOne) {
    const fs::path file = folder / "match.json";
    const auto slot = FileSaveSlot::Open(file, log);
    EXPECT_EQ(slot->AsideName(), (folder / "match.json.bad").string());
    Write(folder / "match.json.bad", "set aside before");
    Write(file, "{not a match");
    EXPECT_EQ(slot->SetAside(), std::nullopt);
    EXPECT_EQ(slot->Read().kind, Kind::Nothing);
    EXPECT_EQ(Read(folder / "match.json.bad"), "{not a match");
}

TEST_F(SaveSlotFile, AFolderInItsPlaceCannotBeReadOrWritten) {
    const fs::path file = folder / "match.json";
    fs::create_directories(file);
    const auto slot = FileSaveSlot::Open(file, log);
    const SaveSlot::Found found = slot->Read();
    EXPECT_EQ(found.kind, Kind::Unreadable);
    EXPECT_EQ(found.text, "it is not a file");
    EXPECT_EQ(slot->Write("{}"), "Is a directory");
    EXPECT_TRUE(fs::is_directory(file));
}

TEST_F(SaveSlotFile, IsKeptByOneProgramAtATimeWhichRemovesTheLeftoversOfKilledWriters) {
    const fs::path file = folder / "match.json";
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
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
    first.reset();
    EXPECT_TRUE(FileSaveSlot::Open(file, log)) << "free once the first is gone";
}

}  // namespace
