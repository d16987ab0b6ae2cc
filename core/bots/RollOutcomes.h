#pragma once

#include <array>

#include "core/rules/MatchRecord.h"
#include "platform/services/Random.h"

namespace ludo::bots {

// A random source that hands out the draws it was given, in order: a roll played with it
// comes out as those draws make it.
class GivenDraws final : public platform::Random {
public:
    GivenDraws(int first, int second) : draws_{first, second} {}
    int Range(int a, int b) override;
    int Used() const { return used_; }

private:
    std::array<int, 2> draws_;
    int used_ = 0;
};

// One way the next roll of the player to move can come out: the draws that make it and its
// chance.
struct RollOutcome {
    int first = 0;
    int second = 0;
    double chance = 0.0;
};

// Every different way the next roll can come out, as the six rules make it of the die's
// draws, draws that give the same roll counted once with their chances added.
struct RollOutcomes {
    std::array<RollOutcome, 11> outcomes{};  // six first draws, five of them redrawn
    int count = 0;

    const RollOutcome* begin() const { return outcomes.data(); }
    const RollOutcome* end() const { return outcomes.data() + count; }
};
RollOutcomes NextRollOutcomes(const rules::MatchRecord& match);

}  // namespace ludo::bots
