/*
 * Locates the game's folder by climbing from the running program's path towards the root.
 */
#include "app/scene/GameFolder.h"

#include <system_error>

namespace ludo {

std::optional<std::filesystem::path> FindGameFolder(const char* argv0) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    // Used where /proc/self/exe can't be read, as on systems without it; a relative argv0 is then
    // resolved against the current directory.
    if (error) program = fs::absolute(argv0 != nullptr ? argv0 : "", error);
    for (fs::path dir = program.parent_path(); !dir.empty(); dir = dir.parent_path()) {
        // With an error code passed in, a folder that can't be examined counts as no match and the
        // climb goes on.
        if (fs::is_directory(dir / "data" / "PositionsData", error)) return dir;
        // The root is its own parent, so without this break the loop would never end.
        if (dir == dir.parent_path()) break;
    }
    return std::nullopt;
}

}  // namespace ludo
