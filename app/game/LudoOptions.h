#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/cli/Option.h"
#include "app/cli/Program.h"

namespace ludo {

// What `ludo` was asked to run: the game in a window (the default), headless under a script,
// or offscreen into a screenshot; or the authoring scene in a window or headless.
struct LudoOptions {
    static constexpr int MAX_SIDE = 8192;
    static constexpr long MAX_FRAMES = 100'000;

    bool headless = false;
    bool authoring = false;
    std::filesystem::path screenshot;  // empty: no screenshot
    std::optional<long> frames;        // --screenshot: frames run before the picture
    std::filesystem::path script;      // --headless: empty reads standard input
    std::optional<std::uint64_t> seed;
    std::filesystem::path data;      // holds PositionsData/ and config.json; empty: found
    std::filesystem::path assets;    // pictures, sounds, fonts; empty: found
    std::filesystem::path config;    // empty: config.json in the data folder
    std::filesystem::path settings;  // empty: the per-user folder (in memory when headless)
    std::filesystem::path save;      // the saved match; the same default as the settings
    int width = 540;
    int height = 960;
    bool fullscreen = false;
    bool logTimes = false;
    std::string server;  // the match server, ws://HOST:PORT; empty: no online play

    // Why these options do not go together, or nothing.
    std::optional<std::string> Conflict() const;
};

extern const cli::Program LUDO_PROGRAM;

// The options of ludo, bound to `options`.
std::vector<cli::Option> LudoOptionTable(LudoOptions& options);

}  // namespace ludo
