// Two games in two real windows under one Xvfb play an online match through ludo-server on
// 127.0.0.1, driven by real pointer and key events (xdotool): one creates a room on the Online
// card, the other types its code in lower case and joins, the creator starts and rolls with
// its die, and both windows show the same board at every sample while their people's time
// runs out and the computer takes their seats over. LUDO_WINDOW_MATCH=1 (scripts/soak) plays
// the match on to the game-over screen of both (some eight minutes: the windows show every step
// at the game's own pace).

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/headless/PipedGame.h"
#include "tests/server/ServerProcess.h"
#include "tests/support/ShippedData.h"
#include "tests/window/Subprocess.h"
#include "tests/window/VirtualDisplay.h"
#include "tests/window/WindowDriving.h"

#ifdef LUDO_SERVER

namespace ludo {
namespace {

using testsupport::Area;
using testsupport::MeanDifference;
using testsupport::PATIENCE_SECONDS;
using testsupport::Picture;
using testsupport::SOURCE_FOLDER;
using testsupport::Subprocess;
using testsupport::VirtualDisplay;
using testsupport::XdoTool;

constexpr int WIDTH = 540;
constexpr const Area BOARD{0, 230, WIDTH, 500};
// The match to its end: the windows animate every step at the game's own pace.
constexpr double MATCH_SECONDS = 900.0;
// Without LUDO_WINDOW_MATCH: this long, past both people's three turns run out.
constexpr double SHORT_SECONDS = 15.0;
constexpr double SAMPLE_SECONDS = 3.0;
// A few frames of the game's, however busy the machine.
constexpr int SETTLE_MS = 400;

// Where the controls are after the commands, as the headless game at the windows' size says.
nlohmann::json Buttons(const std::vector<std::string>& arguments, const std::string& commands) {
    testsupport::PipedGame game(arguments);
    const nlohmann::json state = game.Send(commands);
    game.Finish();
    return state["buttons"];
}

std::pair<int, int> At(const nlohmann::json& buttons, const std::string& name) {
    for (const nlohmann::json& button : buttons)
        if (button["name"] == name) return {button["x"], button["y"]};
    ADD_FAILURE() << name << " is not reachable: " << buttons;
    return {0, 0};
}

class Window {
public:
    Window(const VirtualDisplay& display, const std::vector<std::string>& arguments,
           const std::string& name)
        : display_(display),
          ludo_(arguments, {"DISPLAY=" + display.Name(), "SDL_AUDIODRIVER=dummy",
                            "ASAN_OPTIONS=detect_leaks=0"}),
          name_(name) {}

    // Its window: the display's window called Ludo that is not `other`'s (the window of the
    // game started before).
    bool Find(unsigned long other) {
        if (!ludo_.WaitForLine("initializing Ad", PATIENCE_SECONDS)) return false;
        for (int attempt = 0; attempt < 50 && window_ == 0; ++attempt) {
            Subprocess search({"xdotool", "search", "--onlyvisible", "--name", "^Ludo$"},
                              {"DISPLAY=" + display_.Name()});
            while (const std::optional<std::string> line = search.ReadLine(PATIENCE_SECONDS)) {
                const unsigned long id = std::strtoul(line->c_str(), nullptr, 10);
                if (id != 0 && id != other) window_ = id;
            }
            search.Wait();
            if (window_ == 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return window_ != 0;
    }
    unsigned long Id() const { return window_; }
    // Each press is given time to show its answer before the next: on a busy machine a press
    // sent on the heels of another lands before the card it was meant for is up.
    void Click(std::pair<int, int> at) {
        XdoTool(display_.Name(),
                {"mousemove", "--window", std::to_string(window_), std::to_string(at.first),
                 std::to_string(at.second), "click", "1"});
        Settle();
    }
    // Typed on the keyboard, the pointer resting over the window.
    void Type(const std::string& text) {
        XdoTool(display_.Name(), {"type", text});
        Settle();
    }
    void MoveTo(int x) {
        XdoTool(display_.Name(),
                {"windowmove", "--sync", std::to_string(window_), std::to_string(x), "0"});
        Settle();
    }
    bool WaitFor(const std::string& line, double seconds = PATIENCE_SECONDS) {
        return ludo_.WaitForLine(line, seconds);
    }
    // The line of the log that holds `text`, read so far.
    std::string LineWith(const std::string& text) const {
        for (const std::string& line : ludo_.Lines())
            if (line.find(text) != std::string::npos) return line;
        return {};
    }
    Picture Capture() const { return display_.Capture(window_); }
    Subprocess& Program() { return ludo_; }
    std::string Log() const {
        std::string log;
        for (const std::string& line : ludo_.Lines()) log += line + "\n";
        return log;
    }

private:
    static void Settle() { std::this_thread::sleep_for(std::chrono::milliseconds(SETTLE_MS)); }

    const VirtualDisplay& display_;
    Subprocess ludo_;
    std::string name_;
    unsigned long window_ = 0;
};

// Both windows show the same board within the patience: captured one right after the other.
bool SameBoard(const Window& a, const Window& b) {
    const auto until =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(PATIENCE_SECONDS);
    while (std::chrono::steady_clock::now() < until) {
        const Picture first = a.Capture();
        const Picture second = b.Capture();
        if (first.width == WIDTH && second.width == WIDTH &&
            MeanDifference(first, second, BOARD) < 2.0)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

TEST(WindowOnline, TwoWindowsMakeJoinAndPlayARoomShowingTheSameBoard) {
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("ludo-window-online-" + std::to_string(getpid()));
    std::filesystem::create_directories(scratch);
    // The computer's seats a second a step: each window's board comes to rest between steps,
    // so the two are seen alike even when one draws late on a busy machine.
    testsupport::ServerProcess server({"--data-dir", (scratch / "server").string(), "--data",
                                       testsupport::SHIPPED_DATA.string(), "--threads", "2",
                                       "--computer-seconds", "1"});
    ASSERT_GT(server.Port(), 0) << server.Log();
    const std::string address = "ws://127.0.0.1:" + std::to_string(server.Port());

    VirtualDisplay display;
    ASSERT_TRUE(display.Opened()) << "Xvfb did not start: scripts/install-deps installs it";

    // Where the controls are: a headless game on the same server at the windows' size.
    const std::vector<std::string> headless{"--data", (SOURCE_FOLDER / "data").string(), "--server",
                                            address};
    const auto online = At(Buttons(headless, "frames 1"), "online");
    const nlohmann::json card = Buttons(headless, "tap online\nframes 1");
    const std::string room = "tap online\nframes 1\ntap create 2\nuntil \"Online: room \" 10\n";
    const auto start = At(Buttons(headless, room + "frames 1"), "start");
    const auto die = At(Buttons(headless, room + "tap start\nuntil \"Online: the match starts\" "
                                                 "10\nframes 1"),
                        "die");

    // The windows find the server in their config, and give a person a second a step.
    const std::filesystem::path config = scratch / "config.json";
    std::ofstream(config) << R"({"ads": {"failRate": 1}, "server": ")" << address
                          << R"(", "turnSeconds": 1})";
    const auto arguments = [&](const std::string& name) {
        return std::vector<std::string>{LUDO_PROGRAM,
                                        "--size",
                                        "540x960",
                                        "--config",
                                        config.string(),
                                        "--settings",
                                        (scratch / (name + "-settings.json")).string(),
                                        "--save",
                                        (scratch / (name + "-match.json")).string(),
                                        "--data",
                                        (SOURCE_FOLDER / "data").string(),
                                        "--assets",
                                        (SOURCE_FOLDER / "assets").string()};
    };
    Window ann(display, arguments("ann"), "ann");
    ASSERT_TRUE(ann.Find(0)) << "no window for the first game";
    ann.MoveTo(0);
    Window bob(display, arguments("bob"), "bob");
    ASSERT_TRUE(bob.Find(ann.Id())) << "no window for the second game";
    bob.MoveTo(WIDTH);  // side by side: a window's picture is whole only where it is seen

    ann.Click(online);
    ann.Click(At(card, "create 2"));
    ASSERT_TRUE(ann.WaitFor("Online: room ")) << "no room was made: " << ann.Log();
    const std::string made = ann.LineWith("Online: room ");
    const std::string code = made.substr(made.find("Online: room ") + 13, 6);

    bob.Click(online);
    bob.Click(At(card, "code"));
    std::string lower = code;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    bob.Type(lower);
    bob.Click(At(card, "join"));
    ASSERT_TRUE(bob.WaitFor("Online: room " + code))
        << "the typed code " << lower << " did not join the room: " << bob.Log();
    ASSERT_TRUE(ann.WaitFor("Online: seats")) << "the creator was not told of the second seat";

    ann.Click(start);
    ASSERT_TRUE(ann.WaitFor("Online: the match starts"));
    ASSERT_TRUE(bob.WaitFor("Online: the match starts"));
    EXPECT_TRUE(SameBoard(ann, bob)) << "the boards at the start";
    ann.Click(die);

    // The same board at every sample on the way, to the end of both or for a while.
    const bool whole = std::getenv("LUDO_WINDOW_MATCH") != nullptr;
    int samples = 0;
    int same = 0;
    const auto until = std::chrono::steady_clock::now() +
                       std::chrono::duration<double>(whole ? MATCH_SECONDS : SHORT_SECONDS);
    bool annOver = false;
    bool bobOver = false;
    while (!(annOver && bobOver) && std::chrono::steady_clock::now() < until) {
        annOver = annOver || ann.WaitFor("last winner added", SAMPLE_SECONDS / 2);
        bobOver = bobOver || bob.WaitFor("last winner added", SAMPLE_SECONDS / 2);
        if (annOver || bobOver) continue;
        ++samples;
        same += SameBoard(ann, bob) ? 1 : 0;
    }
    EXPECT_GE(samples, 3);
    EXPECT_EQ(same, samples) << "a board that differs between the windows";
    EXPECT_FALSE(server.WaitFor("away from seat 1 (timeouts)").empty())
        << "the people ran out of time: " << server.Log();
    if (whole) {
        ASSERT_TRUE(annOver && bobOver) << "both windows reach the game-over screen";
        EXPECT_NE(ann.LineWith("Online: the match is over"), "");
        EXPECT_NE(bob.LineWith("Online: the match is over"), "");
    }

    for (Window* window : {&ann, &bob}) {
        window->Program().Signal(SIGTERM);
        EXPECT_EQ(window->Program().Wait(), 0);
    }
    std::filesystem::remove_all(scratch);
}

}  // namespace
}  // namespace ludo

#endif  // LUDO_SERVER
