#pragma once

#include <array>
#include <cstdint>

#include "core/rules/DiceRules.h"
#include "core/rules/MatchRecord.h"

namespace ludo::rules {

inline constexpr int DIE_FACES = 6;
using FaceCounts = std::array<std::uint64_t, DIE_FACES>;  // by face - 1

// The die's free draw of a roll: its own first draw, when neither the all-in-yard rule forced
// the value nor the testing hook set it; 0 when the roll has none. A six drawn as a third six
// is a free six, and the redraw that replaces it is no free draw.
int FreeDraw(const DieRoll& roll);

// What one player's die did, roll by roll: the faces it showed, its free draws, and the sixes
// the rules made or unmade. Sums only, so tallies of many matches add up.
struct DiceTally {
    FaceCounts faces{};      // every roll, by the face it showed
    FaceCounts freeFaces{};  // the free draws, by face
    std::uint64_t forcedSixes = 0;   // sixes a yard full of pieces made
    std::uint64_t redrawnSixes = 0;  // third sixes of a run, drawn again from 1 to 5
    std::uint64_t wantedFaces = 0;   // rolls the testing hook set

    void Count(const DieRoll& roll);
    std::uint64_t Rolls() const;
    std::uint64_t Sixes() const { return faces[DIE_FACES - 1]; }
    DiceTally& operator+=(const DiceTally& other);

    friend bool operator==(const DiceTally&, const DiceTally&) = default;
};

// The tallies of one match's players, by player.
using MatchDice = std::array<DiceTally, MAX_PLAYERS>;

}  // namespace ludo::rules
