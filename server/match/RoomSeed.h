#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/Random.h"

namespace ludo::server {

// The seed of a room's dice: 256 bits from the system's secure source. Its SHA-256 is
// announced when the room opens and the seed itself when the match is over, so the dice could
// be steered by nobody and checked by anyone.
class RoomSeed {
public:
    static constexpr std::size_t BYTES = 32;

    static RoomSeed Draw();
    // The seed of 64 hex digits, not all zero; nothing for any other text.
    static std::optional<RoomSeed> FromHex(std::string_view text);

    std::string Hex() const;
    std::string HashHex() const;  // SHA-256 of the 32 bytes
    // The dice: xoshiro256** started from the seed's bytes as four little-endian words.
    platform::SeededRandom Dice() const;

private:
    explicit RoomSeed(const std::array<std::uint8_t, BYTES>& bytes) : bytes_(bytes) {}

    std::array<std::uint8_t, BYTES> bytes_{};
};

}  // namespace ludo::server
