// ludo-board-gen: writes the nine position files and the board, piece and die pictures, all
// from the one board geometry, so the data and the art cannot disagree; and checks a data
// folder against what the board must be.

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <variant>
#include <vector>

#include "app/cli/GameFolder.h"
#include "app/cli/Option.h"
#include "app/cli/Output.h"
#include "app/cli/Program.h"
#include "board/BoardCheck.h"
#include "board/PositionFiles.h"
#include "platform/files/FolderResources.h"
#include "tools/GeneratedFiles.h"

namespace {

namespace cli = ludo::cli;
namespace fs = std::filesystem;

const cli::Program BOARD_GEN_PROGRAM = {
    .name = "ludo-board-gen",
    .summary =
        "Writes the nine position files and every picture of the board, the pieces and the\n"
        "die, all from the one board geometry. With --check DIR, lists every way the position\n"
        "files of the data folder DIR depart from the traditional board instead, one line each.",
    .failure = "a folder or a file cannot be written (the path and the reason are named), or\n"
               "--check found problems",
};

// Writes every file under `folder`: nothing once done, otherwise the first fault, which ends
// the run.
std::optional<std::string> WriteAll(const fs::path& folder,
                                    const std::vector<ludo::GeneratedFile>& files) {
    // Files written before a fault stay in place; nothing is rolled back.
    for (const ludo::GeneratedFile& file : files) {
        const fs::path path = folder / file.path;
        std::error_code error;
        // The parent is made for each file, so a path with subfolders works; a folder that already
        // exists is no error.
        fs::create_directories(path.parent_path(), error);
        if (error)
            return "cannot make folder " + path.parent_path().string() + ": " + error.message();
        if (auto fault = cli::ReplaceFile(path, file.content)) return fault;
    }
    return std::nullopt;
}

// Lists every problem of the folder on standard output: done when there is none.
int Check(const fs::path& folder) {
    const platform::FolderResources resources(folder);
    const std::vector<ludo::PositionFileError> problems = ludo::CheckBoardFolder(resources);
    std::string lines;
    for (const ludo::PositionFileError& problem : problems) lines += problem.Message() + "\n";
    // With no problems the empty text is replaced by one line, so the run still says what it
    // found.
    if (problems.empty()) lines = "no problems in " + folder.string() + "\n";
    // A failure to print takes precedence over the result of the check, so its exit code is
    // returned even when problems were found.
    if (const int printed = cli::PrintResult(BOARD_GEN_PROGRAM, lines); printed != cli::EXIT_DONE)
        return printed;
    if (problems.empty()) return cli::EXIT_DONE;
    // The list goes out as the result and the count as the failure: one fault gives "1 problem
    // in", two give "2 problems in".
    return cli::Fail(BOARD_GEN_PROGRAM, cli::EXIT_FAILED,
                     std::to_string(problems.size()) +
                         (problems.size() == 1 ? " problem in " : " problems in ") + folder.string());
}

}  // namespace

int main(int argc, char** argv) {
    // All three stay empty unless their option is given, which is how the code below tells the
    // modes apart. The table's options write into them, so they are declared before it.
    fs::path data;
    fs::path assets;
    fs::path check;
    // Neither output folder is marked as required here, because a run with --check has to pass
    // without them; the loop further down asks for them once that mode is ruled out.
    const std::vector<cli::Option> table = {
        cli::Folder("--out-data", "where the position files go (data/PositionsData)", data),
        cli::Folder("--out-assets", "where the pictures go (assets)", assets),
        cli::Folder("--check", "check the data folder DIR (holding PositionsData/) instead", check),
    };
    if (const auto stop = cli::ReadCommandLine(BOARD_GEN_PROGRAM, table, argc, argv)) return *stop;
    if (!check.empty()) {
        if (!data.empty() || !assets.empty())
            return cli::Fail(BOARD_GEN_PROGRAM, cli::EXIT_BAD_ARGUMENTS,
                             "--check writes nothing: give it without --out-data and --out-assets");
        // The given path is not empty here, so ResolveFolder checks that it is an existing folder
        // and does not search for the game's own.
        const auto folder = cli::ResolveFolder("--check", check, "data", argv[0]);
        if (const auto* none = std::get_if<cli::NoFolder>(&folder))
            return cli::Fail(BOARD_GEN_PROGRAM, cli::EXIT_FAILED, none->reason);
        return Check(check);
    }
    for (const auto& [path, name] : {std::pair{&data, "--out-data"}, {&assets, "--out-assets"}})
        if (path->empty())
            return cli::Fail(BOARD_GEN_PROGRAM, cli::EXIT_BAD_ARGUMENTS,
                             std::string(name) + " DIR is required");

    const std::vector<ludo::GeneratedFile> positions = ludo::GeneratePositionFiles();
    const std::vector<ludo::GeneratedFile> art = ludo::GenerateArtFiles();
    // Both sets are generated before the first write, and the art is written only once all
    // position files are in place.
    std::optional<std::string> fault = WriteAll(data, positions);
    if (!fault) fault = WriteAll(assets, art);
    if (fault) return cli::Fail(BOARD_GEN_PROGRAM, cli::EXIT_FAILED, *fault);
    // The art list may also hold sounds, told apart by their extension, and the message counts
    // them separately: 12 art files with 3 ending in .wav are reported as 9 pictures and 3 sounds.
    const auto sounds = std::count_if(art.begin(), art.end(), [](const ludo::GeneratedFile& file) {
        return file.path.ends_with(".wav");
    });
    return cli::PrintResult(BOARD_GEN_PROGRAM,
                            "wrote " + std::to_string(positions.size()) + " position files to " +
                                data.string() + " and " + std::to_string(static_cast<long>(art.size()) - sounds) +
                                " pictures and " + std::to_string(sounds) + " sounds to " +
                                assets.string() + "\n");
}
