/*
 * Makes a room's seed, either drawn fresh or read back from hex, and derives from its bytes the
 * announced hash and the dice; both ways in refuse all zeros.
 */
#include "server/match/RoomSeed.h"

#include <algorithm>

#include "server/match/SecureRandom.h"
#include "server/match/Sha256.h"
#include "server/protocol/Hex.h"

namespace ludo::server {

namespace {

// xoshiro256** never leaves an all-zero state, so such a seed could start no dice.
bool AllZero(const std::array<std::uint8_t, RoomSeed::BYTES>& bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; });
}

}  // namespace

RoomSeed RoomSeed::Draw() {
    std::array<std::uint8_t, BYTES> bytes{};
    do FillSecureRandom(bytes);
    while (AllZero(bytes));
    return RoomSeed(bytes);
}

std::optional<RoomSeed> RoomSeed::FromHex(std::string_view text) {
    const auto read = protocol::FromHex(text);
    if (!read || read->size() != BYTES) return std::nullopt;
    std::array<std::uint8_t, BYTES> bytes{};
    std::copy(read->begin(), read->end(), bytes.begin());
    if (AllZero(bytes)) return std::nullopt;
    return RoomSeed(bytes);
}

std::string RoomSeed::Hex() const { return protocol::ToHex(bytes_); }
std::string RoomSeed::HashHex() const { return Sha256Hex(bytes_); }

platform::SeededRandom RoomSeed::Dice() const {
    std::array<std::uint64_t, 4> state{};
    // Byte i goes to word i / 8, shifted by 8 * (i % 8) bits: byte 10 lands in word 1, shifted by
    // 16.
    for (std::size_t i = 0; i < BYTES; ++i)
        state[i / 8] |= static_cast<std::uint64_t>(bytes_[i]) << (8 * (i % 8));
    return platform::SeededRandom(state);
}

}  // namespace ludo::server
