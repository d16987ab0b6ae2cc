/*
 * Finds the folder a program reads its files from, either the one named by an option or one found
 * by climbing from the executable. A named folder is checked and never replaced by a found one, so
 * a mistyped path gives a reason. A folder that cannot be examined during the climb counts as not
 * holding the data, and the climb goes on.
 */
#include "app/cli/GameFolder.h"

#include <system_error>

namespace ludo::cli {

namespace fs = std::filesystem;

namespace {

// Where an installed game keeps its files, below the prefix the program's bin/ stands in.
const fs::path INSTALLED_FOLDER = fs::path("share") / "ludo";

bool HoldsGameData(const fs::path& folder) {
    std::error_code error;
    return fs::is_directory(folder / "data" / "PositionsData", error);
}

}  // namespace

std::optional<fs::path> FindGameFolder(const char* argv0) {
    std::error_code error;
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    // Without that link, argv[0] is made absolute against the current folder.
    if (error) program = fs::absolute(argv0 != nullptr ? argv0 : "", error);
    for (fs::path dir = program.parent_path(); !dir.empty(); dir = dir.parent_path()) {
        if (HoldsGameData(dir)) return dir;
        // For /usr/bin/ludo, the second step tests /usr and then /usr/share/ludo.
        if (HoldsGameData(dir / INSTALLED_FOLDER)) return dir / INSTALLED_FOLDER;
        // The root is its own parent, so the loop would not end there without this.
        if (dir == dir.parent_path()) break;
    }
    return std::nullopt;
}

std::variant<fs::path, NoFolder> ResolveFolder(std::string_view option, const fs::path& given,
                                               std::string_view name, const char* argv0) {
    std::error_code error;
    if (!given.empty()) {
        const std::string named = std::string(option) + " " + given.string() + ": ";
        const fs::file_status status = fs::status(given, error);
        // Tested before the error code, which may be set for a missing folder too.
        if (status.type() == fs::file_type::not_found) return NoFolder{named + "no such folder"};
        if (error) return NoFolder{named + error.message()};
        if (!fs::is_directory(status)) return NoFolder{named + "not a folder"};
        return given;
    }
    if (const auto game = FindGameFolder(argv0))
        if (fs::is_directory(*game / name, error)) return *game / name;
    return NoFolder{"no " + std::string(name) +
                    " folder found next to the program or above it; name one with " +
                    std::string(option) + " DIR"};
}

std::string DataFault(std::string_view fault, const fs::path& dataFolder) {
    return std::string(fault) + " (data folder " + dataFolder.string() + ")";
}

}  // namespace ludo::cli
