#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/GameTypes.h"
#include "platform/scene/Math.h"

namespace ludo {

// An opaque colour, 8 bits a channel.
struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The colour as the scene tints and writes with it.
constexpr platform::Color ToColor(Rgb color, float alpha = 1.0f) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, alpha};
}

// "RRGGBB": how the pictures and the colour markup of a text write a colour.
constexpr std::array<char, 6> HexDigits(Rgb color) {
    constexpr char DIGITS[] = "0123456789ABCDEF";
    std::array<char, 6> digits{};
    std::size_t at = 0;
    for (const std::uint8_t channel : {color.r, color.g, color.b}) {
        digits[at++] = DIGITS[channel >> 4];
        digits[at++] = DIGITS[channel & 0x0F];
    }
    return digits;
}

// The game's palette: every colour it is drawn in. The pictures (tools/) are drawn in these
// colours, and the scene, the screens, the authoring scene and the test ads tint and write with
// them; nothing else names a colour.

inline constexpr Rgb WHITE{0xFF, 0xFF, 0xFF};
inline constexpr Rgb BLACK{0x00, 0x00, 0x00};
// Texts and icons on light surfaces.
inline constexpr Rgb INK{0x2B, 0x2F, 0x3A};
// The buttons that act (Quit, Leave, Home) and the selection rings: one colour that reads on
// both themes. Labels on it are white.
inline constexpr Rgb ACCENT{0x6C, 0x5C, 0xE7};
inline constexpr Rgb ACCENT_LIP{0x4B, 0x3C, 0xC2};
inline constexpr Rgb TEXT_ON_ACCENT = WHITE;

// The board picture's own colours. Every cell a piece can stand on is light, so the pieces'
// deep bodies stand out on all of them.
struct BoardColors {
    Rgb base;   // behind the cells: the grid lines and the board's rim
    Rgb tile;   // a plain track cell
    Rgb star;   // the star of a star cell
    Rgb panel;  // the inner panel of a yard, and the hub of the centre
    double shadowOpacity = 0.0;
};

// The look of the screens. The panel and text colours are the ones the game's labels are drawn
// against, so they stay as they are.
struct UiStyle {
    Rgb panel;      // a card
    Rgb text;       // labels, and the icons drawn like them
    Rgb face;       // the top of a button
    Rgb lip;        // a button's lower edge: its thickness
    Rgb row;        // a ranking row
    Rgb selection;  // the rings and outlines of chosen toggles: the accent, lighter on dark
    double shadowOpacity = 0.0;
};

// The colours of one theme.
struct ThemePalette {
    // The seats' colours by `PlayerColor`: saturated on the light board, deeper on the dark one.
    // The yards, the logo's letters and the dark theme's screens are drawn in them.
    std::array<Rgb, 4> seats;
    // The same colours deepened, by `PlayerColor`: the bodies of the pieces, which stand at 3 : 1
    // or more on every cell of the board and inside their white rims, and the marks, arrows and
    // stars the board draws in a seat's colour.
    std::array<Rgb, 4> inks;
    Rgb background;  // behind the board
    BoardColors board;
    UiStyle ui;
};

inline constexpr ThemePalette BRIGHT_PALETTE{
    .seats = {{{0xFF, 0x5A, 0x5A}, {0x55, 0xE7, 0x56}, {0xFF, 0xD8, 0x5A}, {0x00, 0xC0, 0xFF}}},
    .inks = {{{0xA8, 0x0F, 0x0F}, {0x0E, 0x62, 0x0E}, {0x6A, 0x51, 0x00}, {0x1A, 0x48, 0xB4}}},
    .background = {0xED, 0xF2, 0xFA},
    .board = {.base = {0xE0, 0xDA, 0xD0},
              .tile = WHITE,
              .star = {0x7D, 0x85, 0x96},
              .panel = WHITE,
              .shadowOpacity = 0.14},
    .ui = {.panel = WHITE,
           .text = INK,
           .face = WHITE,
           .lip = {0xD3, 0xD9, 0xE4},
           .row = WHITE,
           .selection = ACCENT,
           .shadowOpacity = 0.1}};

inline constexpr ThemePalette DARK_PALETTE{
    .seats = {{{0xEA, 0x43, 0x35}, {0x34, 0xA8, 0x53}, {0xFB, 0xBC, 0x05}, {0x42, 0x85, 0xF4}}},
    .inks = {{{0xA5, 0x1D, 0x11}, {0x1E, 0x60, 0x30}, {0x6B, 0x50, 0x02}, {0x0B, 0x4D, 0xBB}}},
    .background = {0x17, 0x1A, 0x21},
    .board = {.base = {0x14, 0x18, 0x22},
              .tile = {0x2A, 0x30, 0x40},
              .star = {0x8A, 0x93, 0xA8},
              .panel = {0x22, 0x27, 0x35},
              .shadowOpacity = 0.35},
    .ui = {.panel = {0x26, 0x2A, 0x33},
           .text = {0xE8, 0xEA, 0xF0},
           .face = {0x3A, 0x40, 0x4D},
           .lip = {0x1B, 0x1E, 0x25},
           .row = {0x2E, 0x33, 0x3E},
           .selection = {0x9B, 0x8C, 0xFF},
           .shadowOpacity = 0.4}};

constexpr const ThemePalette& PaletteOf(GameTheme theme) {
    return theme == GameTheme::Dark ? DARK_PALETTE : BRIGHT_PALETTE;
}

// What the screens draw a seat in, on their panels (the swatches, the charts' bars, the badges,
// the play button's colour cycle, the frame of the die to move): the deep colours on the bright
// theme's light panels, the dark theme's own on its dark ones.
constexpr const std::array<Rgb, 4>& ScreenColors(GameTheme theme) {
    return theme == GameTheme::Dark ? DARK_PALETTE.seats : BRIGHT_PALETTE.inks;
}

// The die, alike in both themes: a white body with a light lower edge and a grey outline, dark
// pips, the ace in red, and the open pips of a die at rest in the accent. The die is tinted
// white while it is its player's turn and dimmed while it waits (`normalColor`, `hiddenColor`).
inline constexpr Rgb DIE_BODY = WHITE;
inline constexpr Rgb DIE_EDGE{0xD9, 0xDE, 0xE8};
inline constexpr Rgb DIE_OUTLINE{0x70, 0x78, 0x88};
inline constexpr Rgb DIE_PIP = INK;
inline constexpr Rgb DIE_ACE = DARK_PALETTE.seats[static_cast<std::size_t>(PlayerColor::Red)];
inline constexpr Rgb RESTING_PIP = ACCENT;
inline constexpr platform::Color DIE_SHOWN = ToColor(WHITE);
inline constexpr platform::Color DIE_WAITING = ToColor(WHITE, 0.35f);

// Round a piece's white rim: dark, so the rim has an edge on white cells.
inline constexpr Rgb PIECE_EDGE{0x1E, 0x22, 0x30};

// The plate under the logo: dark in both themes, so each of the logo's four colours stands out
// from it.
inline constexpr Rgb LOGO_PLATE{0x0E, 0x10, 0x15};

// Greys in the white pictures the screens tint, each showing as the tint's own deeper shade: the
// play button's lip and the ring of a rank badge.
inline constexpr Rgb TINTED_LIP{0xB8, 0xB8, 0xB8};
inline constexpr Rgb TINTED_RING{0xD8, 0xD8, 0xD8};

// The medals of the game-over screen by rank, 1 to 4: gold, silver, bronze and, for the place
// without a medal, plain.
struct Metal {
    Rgb face;
    Rgb deep;   // the rosette, and the trophy's outlines
    Rgb light;  // the inner ring
    Rgb digit;  // dark enough to read on the face
};
inline constexpr std::array<Metal, 4> METALS{{
    {{0xFF, 0xC8, 0x3D}, {0xD9, 0x8A, 0x00}, {0xFF, 0xE5, 0x9A}, {0x7A, 0x4A, 0x00}},
    {{0xD6, 0xDC, 0xE6}, {0x80, 0x8C, 0xA3}, {0xF4, 0xF6, 0xFA}, {0x3F, 0x4A, 0x5E}},
    {{0xE8, 0xA2, 0x6A}, {0xA5, 0x5B, 0x26}, {0xF7, 0xCF, 0xAE}, {0x6B, 0x34, 0x10}},
    {{0xA9, 0xB9, 0xD0}, {0x5B, 0x6B, 0x86}, {0xCF, 0xDA, 0xE8}, {0x2E, 0x38, 0x4C}},
}};
inline constexpr const Metal& GOLD = METALS[0];
inline constexpr Rgb GOLD_BAND{0xFF, 0xB0, 0x20};  // the trophy's stem and foot
inline constexpr Rgb RAY{0xFF, 0xD4, 0x5C};        // the burst behind the game-over title

// Round the game in a web page wider than the game, and behind the page's splash screen.
// Only the page's own files (web/game) are drawn in it; a test holds them, and Android's
// launcher theme, to this palette.
inline constexpr Rgb PAGE_BACKGROUND{0x10, 0x12, 0x17};

// The program's icon: a light tile, which a maskable icon's background takes, with an edge.
inline constexpr Rgb APP_ICON_TILE{0xF4, 0xF6, 0xFB};
inline constexpr Rgb APP_ICON_EDGE{0xD5, 0xDA, 0xE6};

}  // namespace ludo
