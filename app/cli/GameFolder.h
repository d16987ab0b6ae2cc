#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace ludo::cli {

// The folder the game's files stand in: the nearest one at or above the running program that
// holds data/PositionsData, so a program in any build folder of the repository finds the
// repository's data/ and assets/; or, installed as PREFIX/bin/ludo, PREFIX/share/ludo. Nothing
// when there is none.
std::optional<std::filesystem::path> FindGameFolder(const char* argv0);

// Why a program has no folder to read, as one line.
struct NoFolder {
    std::string reason;
};

// The folder a program reads: the one its `option` names (`given`, empty when the option was
// not given), which must be an existing folder, or else `name` ("data", "assets") in the game
// folder.
std::variant<std::filesystem::path, NoFolder> ResolveFolder(std::string_view option,
                                                            const std::filesystem::path& given,
                                                            std::string_view name,
                                                            const char* argv0);

// A fault in a program's data, with the data folder it was found in.
std::string DataFault(std::string_view fault, const std::filesystem::path& dataFolder);

}  // namespace ludo::cli
