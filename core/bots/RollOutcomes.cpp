/*
 * Lists the distinct next rolls by running the real dice rule on scripted draws instead of random
 * ones. NextRollOutcomes tries pairs of draws through GivenDraws, whose Used() then tells whether
 * the second one mattered.
 */
#include "core/bots/RollOutcomes.h"

#include <algorithm>

#include "core/rules/DiceRules.h"
#include "core/rules/DiceTally.h"

namespace ludo::bots {

int GivenDraws::Range(int a, int b) {
    // Requests past the second draw repeat it, while used_ still counts them.
    const int draw = draws_[static_cast<std::size_t>(std::min(used_++, 1))];
    return std::clamp(draw, a, b - 1);
}

namespace {

bool SameRoll(const rules::DieRoll& a, const rules::DieRoll& b) {
    return a.value == b.value && a.countsSix == b.countsSix && a.extraTurn == b.extraTurn;
}

}  // namespace

RollOutcomes NextRollOutcomes(const rules::MatchRecord& match) {
    RollOutcomes all;
    std::array<rules::DieRoll, 11> rolls{};
    // rolls and outcomes share their indices; a merged roll keeps the draws that first gave it.
    const auto add = [&](const rules::DieRoll& roll, int first, int second, double chance) {
        for (int k = 0; k < all.count; ++k)
            if (SameRoll(rolls[static_cast<std::size_t>(k)], roll)) {
                all.outcomes[static_cast<std::size_t>(k)].chance += chance;
                return;
            }
        rolls[static_cast<std::size_t>(all.count)] = roll;
        all.outcomes[static_cast<std::size_t>(all.count++)] = {first, second, chance};
    };
    constexpr double FACE_CHANCE = 1.0 / rules::DIE_FACES;
    for (int first = 1; first <= rules::DIE_FACES; ++first)
        // A six that is not granted is drawn again from five faces.
        for (int second = 1; second < rules::DIE_FACES; ++second) {
            GivenDraws draws(first, second);
            const rules::DieRoll roll = rules::RollDie(match, match.turn, draws);
            // After a single draw the second cannot matter, so the face counts once at 1/6;
            // otherwise each of the five second draws adds 1/6 / 5 = 1/30.
            if (draws.Used() == 1) {
                add(roll, first, second, FACE_CHANCE);
                break;
            }
            add(roll, first, second, FACE_CHANCE / (rules::DIE_FACES - 1));
        }
    return all;
}

}  // namespace ludo::bots
