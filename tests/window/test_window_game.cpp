// The game in a real window under Xvfb, driven by real pointer and key events (xdotool) and
// checked from captures of the window against the headless game's own pictures.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/headless/PipedGame.h"
#include "tests/support/ShippedData.h"
#include "tests/window/Subprocess.h"
#include "tests/window/VirtualDisplay.h"
#include "tests/window/WindowDriving.h"

namespace ludo {
namespace {

using testsupport::Area;
using testsupport::CaptureWhen;
using testsupport::LoadPng;
using testsupport::MeanDifference;
using testsupport::PATIENCE_SECONDS;
using testsupport::Picture;
using testsupport::XdoTool;
using testsupport::SOURCE_FOLDER;
using testsupport::Subprocess;
using testsupport::VirtualDisplay;

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;
constexpr const char* SEED = "11";

// The headless game's picture after the script, at the window's size and seed.
Picture HeadlessPicture(const std::string& commands, const std::filesystem::path& folder,
                        const std::string& name) {
    const std::filesystem::path file = folder / (name + ".png");
    testsupport::PipedGame game({"--seed", SEED, "--data", (SOURCE_FOLDER / "data").string(),
                                 "--assets", (SOURCE_FOLDER / "assets").string()});
    game.Send(commands + "\nscreenshot " + file.string());
    EXPECT_EQ(game.Finish(), 0);
    return LoadPng(file);
}

// The pixel centre of a control a tap reaches after the script, as the headless game says.
std::pair<int, int> ButtonAt(const std::string& commands, const std::string& name) {
    testsupport::PipedGame game({"--seed", SEED, "--data", (SOURCE_FOLDER / "data").string()});
    const nlohmann::json state = game.Send(commands);
    game.Finish();
    for (const nlohmann::json& button : state["buttons"])
        if (button["name"] == name) return {button["x"], button["y"]};
    ADD_FAILURE() << name << " is not reachable after: " << commands;
    return {0, 0};
}

TEST(WindowGame, PlaysAMatchStartedByARealPointerAndLeavesItByTheBackKey) {
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("ludo-window-" + std::to_string(getpid()));
    std::filesystem::create_directories(scratch);

    VirtualDisplay display;
    ASSERT_TRUE(display.Opened()) << "Xvfb did not start: scripts/install-deps installs it";

    // Where the controls are, from the headless game at the window's size.
    const auto play = ButtonAt("frames 1", "play");
    const auto die = ButtonAt("tap play\nframes 1", "die");
    const auto leave = ButtonAt("tap play\nframes 1\nkey back\nframes 1", "leave");

    // Sound into nothing; no ad fills, so none covers the game at the match start; the
    // display's driver libraries keep what they allocate, so the sanitizer's leak check is left
    // to the headless tests.
    const std::filesystem::path config = scratch / "config.json";
    std::ofstream(config) << R"({"ads": {"failRate": 1}})";
    Subprocess ludo(
        {LUDO_PROGRAM, "--seed", SEED, "--size", "540x960", "--config", config.string(),
         "--settings", (scratch / "settings.json").string(), "--save",
         (scratch / "match.json").string(), "--data",
         (SOURCE_FOLDER / "data").string(), "--assets", (SOURCE_FOLDER / "assets").string()},
        {"DISPLAY=" + display.Name(), "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"});
    ASSERT_TRUE(ludo.WaitForLine("initializing Ad", PATIENCE_SECONDS)) << "the game did not start";
    const std::string found =
        XdoTool(display.Name(), {"search", "--sync", "--onlyvisible", "--name", "^Ludo$"});
    char* end = nullptr;
    const unsigned long window = std::strtoul(found.c_str(), &end, 10);
    ASSERT_NE(window, 0u) << "no window named Ludo: " << found;

    // The top of the selection screen (its logo and settings button) holds still.
    const Area top{0, 0, WIDTH, 250};
    const Area board{0, 210, WIDTH, 540};
    const Picture headlessSelection = HeadlessPicture("frames 30", scratch, "selection");
    const auto isSelection = [&](const Picture& p) {
        return p.width == WIDTH && p.height == HEIGHT &&
               MeanDifference(p, headlessSelection, top) < 6.0;
    };
    const Picture selection = CaptureWhen(display, window, isSelection);
    ASSERT_EQ(selection.width, WIDTH);
    ASSERT_EQ(selection.height, HEIGHT);
    EXPECT_TRUE(isSelection(selection))
        << "the window shows the selection screen as the headless game draws it";

    // Play, with a pointer moved there and pressed.
    XdoTool(display.Name(),
            {"mousemove", "--window", std::to_string(window), std::to_string(play.first),
             std::to_string(play.second), "click", "1"});
    ASSERT_TRUE(ludo.WaitForLine("Bright Theme", PATIENCE_SECONDS)) << "Play was not reached";
    const Picture headlessMatch = HeadlessPicture("tap play\nframes 60", scratch, "match");
    const Picture match = CaptureWhen(display, window, [&](const Picture& p) {
        return MeanDifference(p, headlessMatch, board) < 6.0;
    });
    EXPECT_LT(MeanDifference(match, headlessMatch, board), 6.0)
        << "the board with its pieces in their yards";
    EXPECT_GT(MeanDifference(match, selection, board), 30.0) << "the board is not what was there";

    // The active die, tapped: it rolls and shows the six a full yard gets.
    const Area dieArea{die.first - 30, die.second - 30, 60, 60};
    XdoTool(display.Name(), {"mousemove", "--window", std::to_string(window),
                             std::to_string(die.first), std::to_string(die.second), "click", "1"});
    const Picture headlessRolled =
        HeadlessPicture("tap play\nframes 60\ntap die\nframes 150", scratch, "rolled");
    const Picture rolled = CaptureWhen(display, window, [&](const Picture& p) {
        return MeanDifference(p, headlessRolled, dieArea) < 8.0;
    });
    EXPECT_GT(MeanDifference(rolled, match, dieArea), 8.0) << "the die did not roll";
    EXPECT_LT(MeanDifference(rolled, headlessRolled, dieArea), 8.0) << "the die shows its face";

    // Escape, the back key, pressed on the keyboard of the window under the pointer: the
    // leave panel; Leave: the selection screen, with Home's ad asked.
    const Picture headlessLeave = HeadlessPicture(
        "tap play\nframes 60\ntap die\nframes 150\nkey back\nframes 30", scratch, "leave");
    XdoTool(display.Name(), {"key", "Escape"});
    const Picture asked = CaptureWhen(display, window, [&](const Picture& p) {
        return MeanDifference(p, headlessLeave, top) < 8.0;
    });
    EXPECT_LT(MeanDifference(asked, headlessLeave, top), 8.0) << "the leave panel is open";
    XdoTool(display.Name(),
            {"mousemove", "--window", std::to_string(window), std::to_string(leave.first),
             std::to_string(leave.second), "click", "1"});
    ASSERT_TRUE(ludo.WaitForLine("ODD = Means Show FACEBOOK AUDIENCE NETWORK AD", PATIENCE_SECONDS))
        << "Leave was not reached";
    EXPECT_TRUE(isSelection(CaptureWhen(display, window, isSelection)))
        << "back on the selection screen";

    // Closing the window ends the game as done.
    ludo.Signal(SIGTERM);
    EXPECT_TRUE(ludo.WaitForLine("Window closed after", PATIENCE_SECONDS));
    EXPECT_EQ(ludo.Wait(), 0);
    std::filesystem::remove_all(scratch);
}

}  // namespace
}  // namespace ludo
