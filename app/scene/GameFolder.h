#pragma once

#include <filesystem>
#include <optional>

namespace ludo {

// The folder the game's files stand in: the nearest one at or above the running program that
// holds data/PositionsData, so a program in any build folder of the repository finds the
// repository's data/ and assets/. Nothing when there is none.
std::optional<std::filesystem::path> FindGameFolder(const char* argv0);

}  // namespace ludo
