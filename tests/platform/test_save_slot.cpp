/*
 * Takes a save slot backed by one file through writing, reading, dropping and setting aside.
 * Reading tells three cases apart: no file, a text, and something in the file's place that cannot
 * be read. The other calls return an empty result on success and a reason on failure.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/files/FileSaveSlot.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::FileSaveSlot;
using platform::SaveSlot;
using Kind = SaveSlot::Found::Kind;
using SaveSlotFile = ludo::testsupport::TempFolder;

TEST_F(SaveSlotFile, KeepsTheLastTextWrittenUntilDroppedAndMakesItsFolder) {
    // The folder "ludo" does not exist yet, so the first Write has to make it. Read and Drop
    // before that must cope with its absence.
    FileSaveSlot slot(folder / "ludo" / "match.json");
    EXPECT_EQ(slot.Read().kind, Kind::Nothing);
    EXPECT_EQ(slot.Drop(), std::nullopt) << "an empty slot drops quietly";

    ASSERT_EQ(slot.Write("{\"turn\":1}"), std::nullopt);
    ASSERT_EQ(slot.Write("{\"turn\":2}"), std::nullopt);
    const SaveSlot::Found found = slot.Read();
    EXPECT_EQ(found.kind, Kind::Text);
    EXPECT_EQ(found.text, "{\"turn\":2}");
    EXPECT_FALSE(fs::exists(folder / "ludo" / "match.json.tmp"));

    EXPECT_EQ(slot.Drop(), std::nullopt);
    EXPECT_EQ(slot.Read().kind, Kind::Nothing);
    EXPECT_FALSE(fs::exists(folder / "ludo" / "match.json"));
}

TEST_F(SaveSlotFile, SetsItsTextAsideInPlaceOfAnOlderOne) {
    const fs::path file = folder / "match.json";
    FileSaveSlot slot(file);
    EXPECT_EQ(slot.AsideName(), (folder / "match.json.bad").string());
    // The older text is put there first, so SetAside must replace an existing file and not merely
    // rename into a free name.
    Write(folder / "match.json.bad", "set aside before");
    Write(file, "{not a match");
    EXPECT_EQ(slot.SetAside(), std::nullopt);
    EXPECT_EQ(slot.Read().kind, Kind::Nothing);
    EXPECT_EQ(Read(folder / "match.json.bad"), "{not a match");
}

TEST_F(SaveSlotFile, AFolderInItsPlaceCannotBeReadOrWritten) {
    const fs::path file = folder / "match.json";
    // Makes match.json itself a folder. Read must report this as Unreadable, not as Nothing, or a
    // blocked path would look like an empty slot.
    fs::create_directories(file);
    FileSaveSlot slot(file);
    const SaveSlot::Found found = slot.Read();
    EXPECT_EQ(found.kind, Kind::Unreadable);
    EXPECT_EQ(found.text, "it is not a file");
    EXPECT_EQ(slot.Write("{}"), "Is a directory");
    EXPECT_TRUE(fs::is_directory(file));
}

}  // namespace
