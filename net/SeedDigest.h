#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ludo::net {

// The SHA-256 of the bytes a room's seed is written as (hex digits, two a byte), as 64
// lowercase hex digits: what the room announced before its first die, so the game can show
// the seed revealed at the end is the one committed to. None when `seedHex` is not hex of
// whole bytes. Its own digest, so the page's build needs no crypto library.
std::optional<std::string> SeedDigest(std::string_view seedHex);

}  // namespace ludo::net
