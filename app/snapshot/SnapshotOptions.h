#pragma once

#include <filesystem>
#include <vector>

#include "app/cli/Option.h"
#include "app/cli/Program.h"
#include "core/GameTypes.h"

namespace ludo {

// What ludo-snapshot was asked to draw.
struct SnapshotOptions {
    static constexpr int MAX_SIDE = 8192;

    GameTheme theme = GameTheme::Bright;
    int players = 4;
    PlayerColor color = PlayerColor::Red;
    int width = 540;
    int height = 960;
    std::filesystem::path out;
    std::filesystem::path data;    // holds PositionsData/; empty: found beside the program
    std::filesystem::path assets;  // holds the pictures; empty: found beside the program
    bool verbose = false;
};

extern const cli::Program SNAPSHOT_PROGRAM;

// The options of ludo-snapshot, bound to `options`.
std::vector<cli::Option> SnapshotOptionTable(SnapshotOptions& options);

}  // namespace ludo
