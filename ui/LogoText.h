#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "core/Palette.h"

namespace ludo {

// The four-letter logo as colour markup, each letter in its seat's colour of a theme:
// "<color=#RRGGBBFF>L</color>" and so on, written from the palette when the game is built.
struct LogoLetter {
    char letter;
    PlayerColor color;
};
inline constexpr std::array<LogoLetter, 4> LOGO_LETTERS{{{'L', PlayerColor::Red},
                                                         {'U', PlayerColor::Blue},
                                                         {'D', PlayerColor::Green},
                                                         {'O', PlayerColor::Yellow}}};

inline constexpr std::string_view LOGO_RUN_START = "<color=#";
inline constexpr std::string_view LOGO_OPAQUE = "FF>";
inline constexpr std::string_view LOGO_RUN_END = "</color>";
inline constexpr std::size_t LOGO_RUN =
    LOGO_RUN_START.size() + 6 + LOGO_OPAQUE.size() + 1 + LOGO_RUN_END.size();

// The markup and its terminating NUL.
using LogoText = std::array<char, LOGO_LETTERS.size() * LOGO_RUN + 1>;

constexpr LogoText LogoMarkup(const std::array<Rgb, 4>& seats) {
    LogoText text{};
    std::size_t at = 0;
    const auto put = [&text, &at](std::string_view part) {
        for (const char c : part) text[at++] = c;
    };
    for (const LogoLetter& letter : LOGO_LETTERS) {
        const std::array<char, 6> hex = HexDigits(seats[static_cast<std::size_t>(letter.color)]);
        put(LOGO_RUN_START);
        put({hex.data(), hex.size()});
        put(LOGO_OPAQUE);
        text[at++] = letter.letter;
        put(LOGO_RUN_END);
    }
    return text;
}

inline constexpr LogoText BRIGHT_LOGO_TEXT = LogoMarkup(BRIGHT_PALETTE.seats);
inline constexpr LogoText DARK_LOGO_TEXT = LogoMarkup(DARK_PALETTE.seats);

}  // namespace ludo
