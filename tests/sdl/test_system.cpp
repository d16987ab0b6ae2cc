/*
 * Tests the game's dealings with the system around it: which links it refuses to open, how
 * quitting is flagged, and where the settings file goes. The settings tests point environment
 * variables into a scratch folder, then check the SettingsPlace they get back, which carries a
 * path on success and an error text otherwise.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/headless/MemoryLog.h"
#include "platform/sdl/SdlSystem.h"
#include "platform/sdl/SettingsPath.h"
#include "tests/sdl/SdlTestSupport.h"
#include "tests/support/ScopedEnvironment.h"

namespace {

namespace fs = std::filesystem;

TEST(SdlSystem, OpensWebLinksOnlyAndQuittingSetsTheFlagTheLoopEndsOn) {
    platform::MemoryLog log;
    platform::SdlSystem system(log);
    EXPECT_FALSE(system.OpenUrl("file:///etc/passwd"));
    EXPECT_FALSE(system.OpenUrl("javascript:alert(1)"));
    EXPECT_THAT(log.lines, ::testing::ElementsAre(
                               "Refused to open link (not http or https): file:///etc/passwd",
                               "Refused to open link (not http or https): javascript:alert(1)"));
    EXPECT_FALSE(system.quitRequested);
    system.Quit();
    EXPECT_TRUE(system.quitRequested);
}

// Environment variables set for one test, and a folder for it.
class EnvironmentTest : public ::testing::Test {
protected:
    void Set(const std::string& name, const std::string& value) { environment_.Set(name, value); }

    platform::testing::ScratchFolder folder;

private:
    ludo::testsupport::ScopedEnvironment environment_;
};

TEST_F(EnvironmentTest, TheSettingsFileLivesInTheDataFolderOfXdgDataHome) {
    Set("XDG_DATA_HOME", (folder.Path() / "data").string());
    const platform::SettingsPlace place = platform::SettingsFilePath("Makers", "Ludo");
    EXPECT_EQ(place.error, "");
    EXPECT_EQ(place.file, folder.Path() / "data/Makers/Ludo/settings.json");
    // The test made no data folder itself, so SettingsFilePath must have created it, down to
    // Makers/Ludo.
    EXPECT_TRUE(fs::is_directory(place.file.parent_path()));
}

TEST_F(EnvironmentTest, AnEmptyXdgDataHomeCountsAsUnset) {
    // HOME points into the scratch folder too, so the fallback does not write in the real home of
    // whoever runs the test.
    Set("HOME", (folder.Path() / "home").string());
    Set("XDG_DATA_HOME", "");
    const platform::SettingsPlace place = platform::SettingsFilePath("Makers", "Ludo");
    EXPECT_EQ(place.error, "");
    EXPECT_EQ(place.file, folder.Path() / "home/.local/share/Makers/Ludo/settings.json");
    // Left as it was, for whatever the game starts.
    ASSERT_NE(std::getenv("XDG_DATA_HOME"), nullptr);
    EXPECT_STREQ(std::getenv("XDG_DATA_HOME"), "");
}

TEST_F(EnvironmentTest, WithNoFolderForTheSettingsItSaysWhy) {
    // a-file is a plain file, so no folder can be made beneath it, whatever the user's rights.
    Set("XDG_DATA_HOME", (folder.Write("a-file", "") / "data").string());
    const platform::SettingsPlace place = platform::SettingsFilePath("Makers", "Ludo");
    EXPECT_TRUE(place.file.empty());
    // Found at position 0, so this is a prefix check: the cause given after the bracket is left
    // open.
    EXPECT_EQ(place.error.rfind("there is no folder for the settings (", 0), 0u) << place.error;
}

}  // namespace
