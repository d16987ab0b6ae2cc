#pragma once

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "core/GameTypes.h"

namespace ludo {

// What ludo-snapshot was asked to draw.
struct SnapshotOptions {
    GameTheme theme = GameTheme::Bright;
    PlayerCount players = PlayerCount::Four;
    PlayerColor color = PlayerColor::Red;
    int width = 540;
    int height = 960;
    std::filesystem::path out;
    std::filesystem::path data;    // holds PositionsData/; empty: found beside the program
    std::filesystem::path assets;  // holds the pictures; empty: found beside the program
};

// The answer to --help or --version, printed as it stands.
struct SnapshotInfo {
    std::string text;
};

// A bad argument, in one line.
struct SnapshotUsageError {
    std::string reason;
};

using SnapshotArguments = std::variant<SnapshotOptions, SnapshotInfo, SnapshotUsageError>;

SnapshotArguments ParseSnapshotArguments(const std::vector<std::string>& arguments);

}  // namespace ludo
