#pragma once

#include "core/GameTypes.h"
#include "tools/Palette.h"

namespace ludo {

// The look of the screens in one theme. The panel and text colours are the ones the game's
// labels are drawn against, so they stay as they are.
struct UiStyle {
    Rgb panel;  // a card
    Rgb text;   // labels, and the icons drawn like them
    Rgb face;   // the top of a button
    Rgb lip;    // a button's lower edge: its thickness
    Rgb row;    // a ranking row
    Rgb selection;  // the rings and outlines of chosen toggles: the accent, lighter on dark
    double shadowOpacity = 0.0;
};

UiStyle MakeUiStyle(GameTheme theme);

// The buttons that act (Quit, Leave, Home) and the selection rings: one colour that reads on
// both themes. Labels on it are white.
inline constexpr Rgb ACCENT{0x6C, 0x5C, 0xE7};
inline constexpr Rgb ACCENT_LIP{0x4B, 0x3C, 0xC2};

}  // namespace ludo
