#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ludo::protocol {

// Bytes as lowercase hex digits, two a byte.
std::string ToHex(std::span<const std::uint8_t> bytes);
// The bytes of an even number of hex digits (either case), or nothing.
std::optional<std::vector<std::uint8_t>> FromHex(std::string_view text);

}  // namespace ludo::protocol
