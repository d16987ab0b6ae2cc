/*
 * Turns the command line of `ludo` into a filled LudoOptions. The local builders make options
 * whose store step checks the text and then either writes the value or returns the reason for
 * refusing it. LudoOptionTable binds these and the cli ones to the fields of one struct. Conflict
 * is for afterwards, when the options have been read, because it judges combinations that no
 * single option can see.
 */
#include "app/game/LudoOptions.h"

#include <limits>

#include "net/ServerAddress.h"

namespace ludo {

namespace {

// A whole number into an optional, so the program knows whether it was given.
template <class T>
cli::Option Optional(std::string name, std::string valueName, std::string help,
                     std::optional<T>& target, T low, T high) {
    // Holds the target by reference, so the target must outlive the option. The name is captured
    // as a copy, which stays whole when the original is moved into the Option below.
    auto store = [&target, name, low, high](std::string_view text) -> cli::StoreResult {
        // Both bounds pass through std::uint64_t, so `low` must not be negative: -1 would become
        // the largest value there is.
        const auto read = cli::ReadWholeNumber(name, text, static_cast<std::uint64_t>(low),
                                               static_cast<std::uint64_t>(high));
        // A string in the result is the reason for a refusal. It goes back before the target is
        // touched, so a bad number leaves the optional as it was.
        if (const auto* reason = std::get_if<std::string>(&read)) return *reason;
        target = static_cast<T>(std::get<std::uint64_t>(read));
        return std::nullopt;
    };
    return {std::move(name), std::move(valueName), std::move(help), std::move(store)};
}

cli::Option AnyFile(std::string name, std::string help, std::filesystem::path& target) {
    auto store = [&target, name](std::string_view text) -> cli::StoreResult {
        // An empty name is the one thing refused here; whether the file exists is not asked at
        // this point.
        if (text.empty()) return name + " needs a file name";
        target = text;
        return std::nullopt;
    };
    return {std::move(name), "FILE", std::move(help), std::move(store)};
}

// A match server's address, checked as it is read.
cli::Option ServerOption(std::string& target) {
    auto store = [&target](std::string_view text) -> cli::StoreResult {
        const auto read = net::ReadServerAddress(text);
        if (const auto* fault = std::get_if<std::string>(&read)) return "--server: " + *fault;
        // The text is kept as typed; the parsed address serves as a check and is then dropped.
        target = text;
        return std::nullopt;
    };
    return {"--server", "ws://HOST:PORT",
            "the match server of online play, in place of the config's\n\"server\" (headless: "
            "the script's online commands too)",
            std::move(store)};
}

}  // namespace

namespace {
const cli::ExitMeaning MORE_STATUSES[] = {
    {3, "--headless: an until saw no line of its text in time"}};
}  // namespace

const cli::Program LUDO_PROGRAM = {
    .name = "ludo",
    .summary =
        "The game. In a window by default; --headless runs it under a script read from\n"
        "--script FILE or standard input (one command a line, see README); --screenshot\n"
        "draws it offscreen into a PNG; --authoring opens the board's authoring scene.",
    .failure =
        "no data or assets folder, no window, a script that cannot be read, or a\n"
        "picture that cannot be written",
    .moreStatuses = MORE_STATUSES,
};

// The stores write through references into `options`, so it must outlive the table and stay in
// place while the table is used. A field whose option is absent keeps its default, which Conflict
// then reads as not given.
std::vector<cli::Option> LudoOptionTable(LudoOptions& options) {
    return {
        cli::Switch("--headless", "no window: run the commands of a script", options.headless),
        AnyFile("--script", "--headless: the script (default: standard input)", options.script),
        cli::Switch("--log-times", "--headless: each log line after its game time, [12.350]",
                    options.logTimes),
        cli::File("--screenshot", "FILE.png",
                  "draw the game offscreen after --frames frames, write FILE.png, exit",
                  options.screenshot, ".png"),
        Optional<long>("--frames", "N", "--screenshot: frames of 1/60 s run first (default 1)",
                       options.frames, 0, LudoOptions::MAX_FRAMES),
        cli::Switch("--authoring", "the board's authoring scene instead of the game",
                    options.authoring),
        cli::Size("--size",
                  "the window in points, or the headless screen in pixels,\nsides 1 to " +
                      std::to_string(LudoOptions::MAX_SIDE) + " (default 540x960)",
                  options.width, options.height, LudoOptions::MAX_SIDE),
        cli::Switch("--fullscreen", "the window fills the screen", options.fullscreen),
        Optional<std::uint64_t>("--seed", "N",
                                "the dice's numbers (default: new each start in the window,\n"
                                "1 headless)",
                                options.seed, 0, std::numeric_limits<std::uint64_t>::max()),
        cli::Folder("--data",
                    "the folder holding PositionsData/ and config.json (default:\n"
                    "found next to the program or above it)",
                    options.data),
        cli::Folder("--assets",
                    "the folder of the pictures, sounds and fonts (default:\n"
                    "found next to the program or above it)",
                    options.assets),
        cli::File("--config", "FILE.json",
                  "the deployment's links and ad ids (default: config.json\nin the data folder)",
                  options.config, ".json"),
        cli::File("--settings", "FILE.json",
                  "the sound, speed and level settings (default:\nsettings.json in the "
                  "per-user folder; headless, kept in memory)",
                  options.settings, ".json"),
        cli::File("--save", "FILE.json",
                  "the match kept from one run to the next (default: match.json\n"
                  "in the per-user folder; headless, kept in memory)",
                  options.save, ".json"),
        ServerOption(options.server),
    };
}

// The first rule that matches gives the answer, so one reason comes back even when several apply:
// --headless --screenshot a.png --fullscreen is told about the first two and not about the third.
// An empty path or string counts as not given.
std::optional<std::string> LudoOptions::Conflict() const {
    if (headless && !screenshot.empty()) return "--headless and --screenshot: choose one";
    if (!headless && !script.empty()) return "--script needs --headless";
    if (!headless && logTimes) return "--log-times needs --headless";
    // Asks whether a frame count was given, not what it is, so --frames 0 without --screenshot is
    // refused too.
    if (screenshot.empty() && frames) return "--frames needs --screenshot";
    if (fullscreen && (headless || !screenshot.empty())) return "--fullscreen is for the window";
    if (!server.empty() && authoring) return "--server plays the game, not --authoring";
    // The authoring scene may still run headless under a script, so what is refused here belongs
    // to the game itself. A seed counts by being present, which makes --seed 0 a conflict as well.
    if (authoring) {
        if (!screenshot.empty()) return "--screenshot draws the game, not --authoring";
        if (!config.empty() || !settings.empty() || !save.empty() || seed)
            return "--authoring takes no --config, --settings, --save or --seed";
    }
    return std::nullopt;
}

}  // namespace ludo
