// ludo-board-gen: writes the nine position files and the board, piece and die pictures, all
// from the one board geometry, so the data and the art cannot disagree.

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/cli/Option.h"
#include "app/cli/Output.h"
#include "app/cli/Program.h"
#include "tools/GeneratedFiles.h"

namespace {

namespace cli = ludo::cli;
namespace fs = std::filesystem;

const cli::Program BOARD_GEN_PROGRAM = {
    .name = "ludo-board-gen",
    .summary =
        "Writes the nine position files and every picture of the board, the pieces and the\n"
        "die, all from the one board geometry.",
    .failure = "a folder or a file cannot be written (the path and the reason are named)",
};

// Writes every file under `folder`: nothing once done, otherwise the first fault, which ends
// the run.
std::optional<std::string> WriteAll(const fs::path& folder,
                                    const std::vector<ludo::GeneratedFile>& files) {
    for (const ludo::GeneratedFile& file : files) {
        const fs::path path = folder / file.path;
        std::error_code error;
        fs::create_directories(path.parent_path(), error);
        if (error)
            return "cannot make folder " + path.parent_path().string() + ": " + error.message();
        if (auto fault = cli::ReplaceFile(path, file.content)) return fault;
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path data;
    fs::path assets;
    const std::vector<cli::Option> table = {
        cli::Required(
            cli::Folder("--out-data", "where the position files go (data/PositionsData)", data)),
        cli::Required(cli::Folder("--out-assets", "where the pictures go (assets)", assets)),
    };
    if (const auto stop = cli::ReadCommandLine(BOARD_GEN_PROGRAM, table, argc, argv)) return *stop;

    const std::vector<ludo::GeneratedFile> positions = ludo::GeneratePositionFiles();
    const std::vector<ludo::GeneratedFile> art = ludo::GenerateArtFiles();
    std::optional<std::string> fault = WriteAll(data, positions);
    if (!fault) fault = WriteAll(assets, art);
    if (fault) return cli::Fail(BOARD_GEN_PROGRAM, cli::EXIT_FAILED, *fault);
    return cli::PrintResult(BOARD_GEN_PROGRAM, "wrote " + std::to_string(positions.size()) +
                                                   " position files to " + data.string() + " and " +
                                                   std::to_string(art.size()) + " pictures to " +
                                                   assets.string() + "\n");
}
