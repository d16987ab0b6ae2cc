#include "app/snapshot/SnapshotOptions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace ludo {

namespace {

// "WxH", each side from 1 to MAX_SIDE pixels.
cli::Option SizeOption(SnapshotOptions& options) {
    const std::string side = std::to_string(SnapshotOptions::MAX_SIDE);
    auto store = [&options, side](std::string_view text) -> cli::StoreResult {
        const std::size_t x = text.find('x');
        std::optional<std::uint64_t> sides[2];
        if (x != std::string_view::npos) {
            const std::string_view parts[2] = {text.substr(0, x), text.substr(x + 1)};
            for (int i = 0; i < 2; ++i) {
                const auto read =
                    cli::ReadWholeNumber("--size", parts[i], 1, SnapshotOptions::MAX_SIDE);
                if (const auto* number = std::get_if<std::uint64_t>(&read)) sides[i] = *number;
            }
        }
        if (!sides[0] || !sides[1])
            return "--size must be WxH with sides from 1 to " + side + ", not " + cli::Quoted(text);
        options.width = static_cast<int>(*sides[0]);
        options.height = static_cast<int>(*sides[1]);
        return std::nullopt;
    };
    return {"--size", "WxH", "picture size in pixels, sides 1 to " + side + "\n(default 540x960)",
            std::move(store)};
}

}  // namespace

const cli::Program SNAPSHOT_PROGRAM = {
    .name = "ludo-snapshot",
    .summary = "Sets up a match headless and draws the freshly set-up board into a PNG.",
    .failure =
        "no data or assets folder, the match cannot start (the position file is named),\n"
        "a picture cannot be drawn, or the PNG cannot be written",
};

std::vector<cli::Option> SnapshotOptionTable(SnapshotOptions& options) {
    return {
        cli::Choice("--theme", "board and piece pictures (default bright)", options.theme,
                    {"bright", "dark"}),
        cli::WholeNumber("--players", "P", "number of players: 2, 3 or 4 (default 4)",
                         options.players, 2, 4),
        cli::Choice("--color", "the user's colour (default red)", options.color,
                    {"red", "green", "yellow", "blue"}),
        SizeOption(options),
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
