#pragma once

#include <cstddef>
#include <string_view>

namespace ludo::protocol {

// A seat's token: 128 random bits, written as 32 lowercase hex digits.
inline constexpr std::size_t TOKEN_BYTES = 16;
inline constexpr std::size_t TOKEN_HEX_DIGITS = 2 * TOKEN_BYTES;

constexpr bool IsTokenText(std::string_view text) {
    if (text.size() != TOKEN_HEX_DIGITS) return false;
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

}  // namespace ludo::protocol
