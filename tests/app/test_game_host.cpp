// The host every program puts its game together with: where the options of `ludo` (in a
// window, headless, or in the page) keep the settings and the match, the user's own folder,
// a second copy on one save, and the ads the driver asks for.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/game/GameHost.h"
#include "app/game/LudoSetup.h"
#include "platform/headless/HeadlessSystem.h"
#include "platform/headless/MemoryLog.h"
#include "platform/headless/RecordingSound.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/ShippedData.h"
#include "tests/support/TemporaryFolder.h"

namespace ludo {
namespace {

namespace fs = std::filesystem;
using Place = Keeping::Place;

// Two choices are checked apart: where things are kept and who drives the game. A named file
// decides the place whoever plays. Without one, --headless or --screenshot keeps things for the
// run, and a plain window uses the user's own folder. Naming files leaves drivenBy as it was.
TEST(GameSetupOf, AScriptKeepsWhatNoFileIsNamedForForTheRunAndAPersonInTheUsersOwnFolder) {
    struct Row {
        // Used only to label a failure.
        const char* run;
        bool headless;
        const char* screenshot;
        const char* settings;
        const char* save;
        Place settingsPlace;
        Place savePlace;
        DrivenBy drivenBy;
    };
    const Row rows[] = {
        {"the window (and the page as played)", false, "", "", "", Place::UserFolder,
         Place::UserFolder, DrivenBy::Player},
        {"--headless (and the page's ?headless)", true, "", "", "", Place::ForTheRun,
         Place::ForTheRun, DrivenBy::Script},
        {"--screenshot", false, "shot.png", "", "", Place::ForTheRun, Place::ForTheRun,
         DrivenBy::Script},
        {"the window, files named", false, "", "s.json", "m.json", Place::File, Place::File,
         DrivenBy::Player},
        {"--headless, files named", true, "", "s.json", "m.json", Place::File, Place::File,
         DrivenBy::Script},
    };
    for (const Row& row : rows) {
        // Made anew for each row, so that no option carries over from the row before.
        LudoOptions options;
        options.headless = row.headless;
        options.screenshot = row.screenshot;
        options.settings = row.settings;
        options.save = row.save;
        options.seed = 7;
        const GameSetup setup = GameSetupOf(options, testsupport::SHIPPED_DATA);
        EXPECT_EQ(setup.settings.place, row.settingsPlace) << row.run;
        // A row that names no file expects an empty path, whatever the place.
        EXPECT_EQ(setup.settings.file, fs::path(row.settings)) << row.run;
        EXPECT_EQ(setup.save.place, row.savePlace) << row.run;
        EXPECT_EQ(setup.save.file, fs::path(row.save)) << row.run;
        EXPECT_EQ(setup.drivenBy, row.drivenBy) << row.run;
        EXPECT_EQ(setup.seed, 7u) << row.run;
        EXPECT_EQ(setup.data, testsupport::SHIPPED_DATA) << row.run;
        EXPECT_FALSE(setup.deployment.storePage.empty()) << row.run << ": the shipped config";
    }
}

// The config's server is online play's; --server stands in for it.
TEST(GameSetupOf, TheServerIsTheConfigsUnlessTheCommandLineNamesOne) {
    testsupport::TemporaryFolder folder;
    const fs::path config = folder.Path() / "config.json";
    // The stream is a temporary: it is flushed and closed at the end of this statement, before
    // GameSetupOf reads the file.
    std::ofstream(config) << R"({"server": "ws://127.0.0.1:9000/"})";
    LudoOptions options;
    options.config = config;
    EXPECT_EQ(GameSetupOf(options, testsupport::SHIPPED_DATA).server, "ws://127.0.0.1:9000/");
    // The config file stays in the options, so this shows the command line winning over it and not
    // merely filling a gap.
    options.server = "ws://127.0.0.1:9001";
    EXPECT_EQ(GameSetupOf(options, testsupport::SHIPPED_DATA).server, "ws://127.0.0.1:9001");
    // Clears both the server and the config, which brings back the configuration from the shipped
    // data.
    options = {};
    EXPECT_EQ(GameSetupOf(options, testsupport::SHIPPED_DATA).server, "") << "the shipped config";
}

// A game hosted over headless services, with the per-user folder in a folder of the test's.
class GameHostTest : public ::testing::Test {
protected:
    // Set before a test makes a host, because the hosts look here for the per-user folder; without
    // it the tests would work in the real folder of whoever runs them. The 'data' folder does not
    // exist yet.
    GameHostTest() { environment.Set("XDG_DATA_HOME", (folder.Path() / "data").string()); }

    // Hosts started in one test share the system, the sound and through them the log, so a line
    // found there may come from either host.
    GameApp& Start(GameHost& host) { return host.Start({system, sound, 540, 960}); }
    bool Logged(const std::string& line) const {
        return std::find(log.lines.begin(), log.lines.end(), line) != log.lines.end();
    }
    // For messages that end in a reason in parentheses, whose wording depends on the system.
    long CountStarting(const std::string& start) const {
        return std::count_if(log.lines.begin(), log.lines.end(),
                             [&](const std::string& line) { return line.starts_with(start); });
    }

    testsupport::TemporaryFolder folder;
    testsupport::ScopedEnvironment environment;
    // Declared before the system, which is built on it: members are made in this order and
    // destroyed in the reverse one.
    platform::MemoryLog log;
    platform::HeadlessSystem system{log};
    platform::RecordingSound sound;
    // Each test has its own setup and may change it before it makes a host.
    GameSetup setup{.data = testsupport::SHIPPED_DATA,
                    .settings = {Place::UserFolder, {}},
                    .save = {Place::UserFolder, {}}};
};

TEST_F(GameHostTest, TheUsersOwnFolderKeepsTheSettingsAndTheMatchAndOneCopyAtATimeKeepsTheMatch) {
    const fs::path own = folder.Path() / "data" / "ludo";
    // Must stay alive while the second host starts, since it is the running first copy that holds
    // the match.
    GameHost first(setup, log);
    Start(first);
    first.Settings().SetInt("sound", 0);
    // Looked for while the host is still running, so the settings do not wait for its end to reach
    // the disk.
    EXPECT_TRUE(fs::is_regular_file(own / "settings.json"));
    EXPECT_TRUE(fs::exists(own / "match.json.lock")) << "the first copy keeps the match";

    GameHost second(setup, log);
    Start(second);
    EXPECT_TRUE(Logged("Another copy of the game keeps its match in " +
                       (own / "match.json").string() + "; this one keeps none"));
    // The fallback passed is 1, so a 0 can only be the value the first copy stored.
    EXPECT_EQ(second.Settings().GetInt("sound", 1), 0) << "both share the settings";
}

TEST_F(GameHostTest, WithoutAPerUserFolderItSaysSoOnceForEachAndPlaysOn) {
    // A plain file stands where a folder would be needed, so no folder can be made below it,
    // whatever rights the tests run with.
    folder.Write("a-file", "");
    environment.Set("XDG_DATA_HOME", (folder.Path() / "a-file" / "data").string());
    GameHost host(setup, log);
    GameApp& app = Start(host);
    EXPECT_EQ(CountStarting("The sound setting is not kept: there is no folder for the settings ("),
              1);
    EXPECT_EQ(CountStarting("No match is kept: there is no folder for the saved match ("), 1);
    // The store still has to answer within the run, though nothing reaches a file. The fallback of
    // 1 again shows that the 0 was kept.
    host.Settings().SetInt("sound", 0);
    EXPECT_EQ(host.Settings().GetInt("sound", 1), 0) << "kept for the run";
    EXPECT_TRUE(app.Game().Controls().Find("play").has_value());
}

TEST_F(GameHostTest, ThePersonPlayingGetsAdsThatFillOnTheirOwnAndAScriptOnlyThoseItAnswers) {
    for (const DrivenBy drivenBy : {DrivenBy::Player, DrivenBy::Script}) {
        // Both passes write to the same log; lines left from the player's pass would make the
        // script's pass seem to have loaded a banner.
        log.lines.clear();
        setup.save = setup.settings = {};
        setup.drivenBy = drivenBy;
        // Timed ads fail now and then: a fixed seed keeps the first banner's answer the same.
        setup.seed = 7;
        GameHost host(setup, log);
        GameApp& app = Start(host);
        // 180 frames of a sixtieth of a second are 3 seconds of game time, enough for the player's
        // banner to be answered.
        for (int frame = 0; frame < 180; ++frame) app.Frame(1.0 / 60.0);
        // A loaded banner can be logged with either of these lines, and either one counts.
        const bool bannerLoaded =
            Logged("HandleAdLoaded event received") || Logged("Banner loaded.");
        // One comparison covers both directions: a banner must load for the player and must not
        // load for the script.
        EXPECT_EQ(bannerLoaded, drivenBy == DrivenBy::Player)
            << (drivenBy == DrivenBy::Player ? "played" : "scripted");
    }
}

}  // namespace
}  // namespace ludo
