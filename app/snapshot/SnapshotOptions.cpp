/*
 * Describes the snapshot program's command line: its name and help texts, and a table that ties
 * each option to a field of SnapshotOptions. The table holds the limits and permitted words, and
 * the fields hold the defaults.
 */
#include "app/snapshot/SnapshotOptions.h"

#include <string>

#include "core/GameWords.h"

namespace ludo {

// A namespace-scope const is private to its source file by default; the extern declaration in the
// header is what lets other files link to it.
const cli::Program SNAPSHOT_PROGRAM = {
    .name = "ludo-snapshot",
    .summary = "Sets up a match headless and draws the freshly set-up board into a PNG.",
    .failure =
        "no data or assets folder, the match cannot start (the position file is named),\n"
        "a picture cannot be drawn, or the PNG cannot be written",
};

// The table is bound to `options`, which must outlive it. The help texts repeat the defaults set
// in SnapshotOptions, such as 4 players and 540x960, so a change there needs one here too.
std::vector<cli::Option> SnapshotOptionTable(SnapshotOptions& options) {
    return {
        cli::Choice("--theme", "board and piece pictures (default bright)", options.theme,
                    THEME_WORDS.Words()),
        cli::WholeNumber("--players", "P", "number of players: 2, 3 or 4 (default 4)",
                         options.players, 2, 4),
        cli::Choice("--color", "the user's colour (default red)", options.color,
                    COLOR_WORDS.Words()),
        cli::Size("--size",
                  "picture size in pixels, sides 1 to " + std::to_string(SnapshotOptions::MAX_SIDE) +
                      "\n(default 540x960)",
                  options.width, options.height, SnapshotOptions::MAX_SIDE),
        cli::Required(
            cli::File("--out", "FILE.png", "where to write the picture", options.out, ".png")),
        cli::Folder("--data",
                    "the folder holding PositionsData/ (default:\n"
                    "found next to the program or above it)",
                    options.data),
        cli::Folder("--assets",
                    "the folder holding the pictures (default:\n"
                    "found next to the program or above it)",
                    options.assets),
        cli::Switch("--verbose", "print the game's debug log on standard error", options.verbose),
    };
}

}  // namespace ludo
