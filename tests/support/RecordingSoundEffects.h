/*
 * Stands in for the game's sounds in tests: each override appends its own name to one shared list,
 * repeats included, which tests read directly or through Count.
 */
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/SoundEffects.h"

namespace ludo::testsupport {

// Remembers which effect played, in order.
class RecordingSoundEffects final : public SoundEffects {
public:
    void PieceMove() override { played.emplace_back("PieceMove"); }
    void DiceUnRoll() override { played.emplace_back("DiceUnRoll"); }
    void DiceRoll() override { played.emplace_back("DiceRoll"); }
    void PieceAtFinalHome() override { played.emplace_back("PieceAtFinalHome"); }
    void PieceCaptured() override { played.emplace_back("PieceCaptured"); }
    // Matches whole names, case included; an unknown name gives 0.
    long Count(std::string_view effect) const {
        return std::count(played.begin(), played.end(), effect);
    }
    std::vector<std::string> played;
};

}  // namespace ludo::testsupport
