/*
 * Adds up rolls that the dice rules have already decided, so nothing here changes a match. Each
 * roll counts once by the face shown and at most once by its free draw, so the two tables may have
 * different totals.
 */
#include "core/rules/DiceTally.h"

#include <cassert>
#include <numeric>

namespace ludo::rules {

int FreeDraw(const DieRoll& roll) { return roll.forced || roll.wantedSet ? 0 : roll.drawn; }

void DiceTally::Count(const DieRoll& roll) {
    assert(roll.value >= 1 && roll.value <= DIE_FACES);
    ++faces[static_cast<std::size_t>(roll.value - 1)];
    // A six redrawn as 2 adds to faces[1] but to freeFaces[5].
    if (const int free = FreeDraw(roll)) ++freeFaces[static_cast<std::size_t>(free - 1)];
    forcedSixes += roll.forced ? 1 : 0;
    redrawnSixes += roll.redrawn ? 1 : 0;
    wantedFaces += roll.wantedSet ? 1 : 0;
}

std::uint64_t DiceTally::Rolls() const {
    return std::accumulate(faces.begin(), faces.end(), std::uint64_t{0});
}

DiceTally& DiceTally::operator+=(const DiceTally& other) {
    for (int face = 0; face < DIE_FACES; ++face) {
        faces[face] += other.faces[face];
        freeFaces[face] += other.freeFaces[face];
    }
    forcedSixes += other.forcedSixes;
    redrawnSixes += other.redrawnSixes;
    wantedFaces += other.wantedFaces;
    return *this;
}

}  // namespace ludo::rules
