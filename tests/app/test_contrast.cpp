/*
 * Checks that the colours of the interface stand out enough from what they are drawn on, once for
 * each theme. PairsOf gathers front and back colours from the palette, the board styles and the
 * logos' markup, and the parameterised test holds the ContrastRatio of each pair against the limit
 * for texts or for graphics. Colours are compared as bytes, so the logos' float colours go through
 * ToRgb first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "core/GameWords.h"
#include "core/Palette.h"
#include "platform/widgets/ColorMarkup.h"
#include "tools/BoardArt.h"
#include "tools/ColorMath.h"
#include "ui/GameUI.h"

namespace ludo {
namespace {

// Rounds each channel to the nearest byte, so 0.5 becomes 127.5 and then 128. Channels must lie
// between 0 and 1 to fit, and any transparency is dropped.
Rgb ToRgb(platform::Color color) {
    const auto byte = [](float c) { return static_cast<std::uint8_t>(std::lround(c * 255.0f)); };
    return {byte(color.r), byte(color.g), byte(color.b)};
}

// A colour drawn on another: a text must stand at 4.5 : 1, a graphic at 3 : 1 (WCAG).
struct Pair {
    std::string what;
    Rgb front;
    Rgb back;
    // Picks the limit: true asks for 4.5, false for 3.
    bool text;
};

std::vector<Pair> PairsOf(GameTheme theme) {
    const bool dark = theme == GameTheme::Dark;
    const UiStyle& ui = PaletteOf(theme).ui;
    const Rgb text = ui.text;
    const Rgb background = PaletteOf(theme).background;
    std::vector<Pair> pairs{
        {"a label on the background", text, background, true},
        {"a label on a card", text, ui.panel, true},
        {"a label on a button", text, ui.face, true},
        {"a label on a ranking row", text, ui.row, true},
        {"a label on the accent", TEXT_ON_ACCENT, ACCENT, true},
        {"an icon on a button", text, ui.face, false},
        {"the accent button on the background", ACCENT, background, false},
        {"a selection ring on a card", ui.selection, ui.panel, false},
        {"a chosen toggle's outline on its button", ui.selection, ui.face, false},
        {"a chosen toggle's outline on the background", ui.selection, background, false},
        // The board is the same in both themes; the dice stand on the theme's background, their
        // grey edge outlining them on the light one, their white body on the dark one.
        {"a die's edge on the background", DIE_OUTLINE, background, false},
        {"a die's outline on the background", dark ? WHITE : DIE_OUTLINE, background, false},
        {"a face's pips", DIE_PIP, WHITE, false},
        {"a resting die's open pips", RESTING_PIP, WHITE, false},
    };
    const std::array<Rgb, 4>& seats = ScreenColors(theme);
    // One index serves COLOR_WORDS, the theme's seat colours and PlayerColor, so all three must
    // keep the same order.
    for (int c = 0; c < 4; ++c) {
        const std::string color(COLOR_WORDS.entries[c].word);
        pairs.push_back({color + " bars of a chart on a card", seats[c], ui.panel, false});
        pairs.push_back({color + " bars of a chart on a row", seats[c], ui.row, false});
        pairs.push_back({color + " swatch on its card", seats[c], ui.panel, false});
        pairs.push_back({color + " frame of the die to move", seats[c], background, false});
        // The style is made for the Bright theme in both runs, as the board does not change with
        // the theme.
        const BoardStyle board = MakeBoardStyle(GameTheme::Bright, static_cast<PlayerColor>(c));
        pairs.push_back({color + " star of its entry cell", board.inks[0], board.pathColors[0], false});
        pairs.push_back({color + " marks of its home column", board.inks[0], board.pathColors[0], false});
        pairs.push_back({color + " arrow into its home column", board.inks[0], board.tile, false});
        pairs.push_back({color + " mark in its yard", board.inks[0], board.panel, false});
        // This pair is named without a player's colour, so the first pass alone adds it.
        if (c == 0) pairs.push_back({"a safe star", board.star, board.tile, false});
    }
    // Both logos are checked in both runs against the same plate. Each run of letters must carry a
    // colour of its own, because it is dereferenced here.
    for (const char* logo : {GameUI::BRIGHT_LOGO, GameUI::DARK_LOGO})
        for (const platform::TextRun& letter : platform::ParseColorMarkup(logo))
            pairs.push_back({"the logo's " + letter.text, ToRgb(*letter.color), LOGO_PLATE, true});
    return pairs;
}

class Contrast : public ::testing::TestWithParam<GameTheme> {};

// Every text at 4.5 : 1 and every graphic at 3 : 1 on what it is drawn on, in both themes; the
// pieces on the board have a test of their own, read from the drawn pixels.
TEST_P(Contrast, EveryTextAndGraphicOfTheScreensStandsOutFromWhatItIsDrawnOn) {
    // 21 is the highest ratio there is, white on black: (1 + 0.05) / (0 + 0.05). Starting there
    // lets the first pair replace it.
    double leastText = 21.0;
    double leastGraphic = 21.0;
    for (const Pair& pair : PairsOf(GetParam())) {
        const double ratio = ContrastRatio(pair.front, pair.back);
        // An expectation rather than an assertion, so that one run lists every pair that falls
        // short.
        EXPECT_GE(ratio, pair.text ? 4.5 : 3.0)
            << pair.what << ": " << Hex(pair.front) << " on " << Hex(pair.back);
        (pair.text ? leastText : leastGraphic) =
            std::min(pair.text ? leastText : leastGraphic, ratio);
    }
    // Printed on success too, to show how much room the closest pairs leave above the limits.
    std::cout << (GetParam() == GameTheme::Dark ? "dark" : "bright")
              << " theme: least text contrast " << leastText << ", least graphic contrast "
              << leastGraphic << "\n";
}

INSTANTIATE_TEST_SUITE_P(, Contrast, ::testing::Values(GameTheme::Bright, GameTheme::Dark),
                         [](const auto& info) {
                             // The names become part of the test names, so they must differ and
                             // hold only letters, digits or underscores.
                             return info.param == GameTheme::Dark ? "Dark" : "Bright";
                         });

}  // namespace
}  // namespace ludo
