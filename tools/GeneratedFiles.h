#pragma once

#include <string>
#include <vector>

namespace ludo {

// One file the board generator writes, by its path under the output folder.
struct GeneratedFile {
    std::string path;
    std::string content;
};

// The nine position files, for data/PositionsData/, in their compact form.
std::vector<GeneratedFile> GeneratePositionFiles();
// Every picture of the board, the pieces, the die and the screens, the sound effects and the
// program's icon, for assets/.
std::vector<GeneratedFile> GenerateArtFiles();

}  // namespace ludo
