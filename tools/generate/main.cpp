// ludo-board-gen: writes the nine position files and the board, piece and die pictures, all
// from the one board geometry, so the data and the art cannot disagree.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/GeneratedFiles.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view USAGE =
    "usage: ludo-board-gen --out-data <folder> --out-assets <folder>\n"
    "  --out-data <folder>    where the position files go (data/PositionsData)\n"
    "  --out-assets <folder>  where the pictures go (assets)\n"
    "  --help, --version\n";

// Returns the exit status, so main can report and leave in one statement.
int Fail(const std::string& reason) {
    std::cerr << "ludo-board-gen: " << reason << '\n';
    return 2;
}

// Writes every file under `folder`; the first fault ends the run.
bool WriteAll(const fs::path& folder, const std::vector<ludo::GeneratedFile>& files,
              std::string& fault) {
    for (const ludo::GeneratedFile& file : files) {
        const fs::path path = folder / file.path;
        std::error_code error;
        // Opening a file does not create its folders, so they are made first; folders that already
        // exist are no error.
        fs::create_directories(path.parent_path(), error);
        // Binary mode keeps line ends as generated on every platform, and an older file is
        // replaced whole.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << file.content;
        // Closing flushes what is still buffered, so a late write error, such as a full disk,
        // shows in the check below.
        out.close();
        if (error || !out) {
            fault = "cannot write " + path.string();
            // Files written before the fault stay on disk.
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path data;
    fs::path assets;
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Arguments are handled from left to right, so --help wins over a mistake after it but not
        // over one before it.
        if (arg == "--help") {
            std::cout << USAGE;
            return 0;
        }
        if (arg == "--version") {
            std::cout << "ludo-board-gen " << LUDO_VERSION << '\n';
            return 0;
        }
        if (arg != "--out-data" && arg != "--out-assets")
            return Fail("unknown argument '" + std::string(arg) + "' (try --help)");
        // The next argument is taken as the folder whatever it looks like, and the loop then skips
        // it. An option given twice keeps its last folder.
        if (i + 1 == args.size()) return Fail(std::string(arg) + " needs a folder");
        (arg == "--out-data" ? data : assets) = fs::path(args[++i]);
    }
    // This also catches a folder given as an empty string.
    if (data.empty() || assets.empty()) return Fail("both --out-data and --out-assets are needed");

    // Both lists are complete before the first write. The pictures are written only once all
    // position files are.
    const std::vector<ludo::GeneratedFile> positions = ludo::GeneratePositionFiles();
    const std::vector<ludo::GeneratedFile> art = ludo::GenerateArtFiles();
    std::string fault;
    if (!WriteAll(data, positions, fault) || !WriteAll(assets, art, fault)) return Fail(fault);
    std::cout << "wrote " << positions.size() << " position files to " << data.string() << " and "
              << art.size() << " pictures to " << assets.string() << '\n';
    return 0;
}
