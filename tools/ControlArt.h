#pragma once

#include <string>

#include "tools/ColorMath.h"

namespace ludo {

// The size a picture is drawn at, in pixels at 100 a world unit: the size the screens show
// it at. The rasteriser keeps a picture's aspect, so the scene must draw each in this aspect.
struct PictureSize {
    double width = 0.0;
    double height = 0.0;
};

// The colour-and-count, exit and leave cards; the settings card; the dice panel's card.
inline constexpr PictureSize PANEL_SIZE{480, 300};
// The colour-and-count card of computer mode, a row of levels taller.
inline constexpr PictureSize COMPUTER_PANEL_SIZE{480, 400};
inline constexpr PictureSize SETTINGS_PANEL_SIZE{480, 470};
inline constexpr PictureSize DICE_PANEL_SIZE{480, 580};
// 4.75 : 1: the mode buttons, the buttons of the panels, Home on the game-over screen.
inline constexpr PictureSize WIDE_BUTTON_SIZE{380, 80};
// 1.7 : 0.7: the theme switch.
inline constexpr PictureSize HALF_BUTTON_SIZE{170, 70};
// 1.4 : 0.7: the speed switch, two beside its label.
inline constexpr PictureSize PAIR_BUTTON_SIZE{140, 70};
// 1.1 : 0.65: the computer players' levels, four in a row.
inline constexpr PictureSize LEVEL_BUTTON_SIZE{110, 65};
// 5.9 : 1: a ranking row of the game-over screen.
inline constexpr PictureSize ROW_SIZE{440, 75};
// Square: an icon button; a count toggle and its ring; a colour swatch and its ring.
inline constexpr double ROUND_BUTTON_PIXELS = 75;
inline constexpr double SQUARE_BUTTON_PIXELS = 80;
inline constexpr double RING_PIXELS = 90;

// A card with a soft shadow; the controls of a panel sit on it.
std::string PanelSvg(const UiStyle& style, PictureSize size);
// A raised button of `size` with the face colour on its lip.
std::string ButtonSvg(Rgb face, Rgb lip, PictureSize size);
// What a wide, half or pair toggle shows over its button while it is on: the face washed and
// outlined in the theme's selection colour, so the icon and label on it still read.
std::string SelectedButtonSvg(const UiStyle& style, PictureSize size);
std::string RoundButtonSvg(const UiStyle& style);
std::string SquareButtonSvg(const UiStyle& style);
std::string RowSvg(const UiStyle& style);
// Full-screen translucent black behind a modal panel; square, drawn stretched.
std::string DimSvg();
// A bar of the dice charts: plain white, tinted in a player's colour; square, drawn stretched.
std::string BarSvg();
// The selection rings: a swatch's fits around a swatch, a count toggle's around its button,
// each drawn at the same size as what it rings.
std::string RingSvg(const UiStyle& style);
std::string SquareRingSvg(const UiStyle& style);

}  // namespace ludo
