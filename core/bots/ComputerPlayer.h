#pragma once

#include <cstdint>
#include <memory>

#include "core/bots/BotLevel.h"
#include "core/bots/SearchBudget.h"
#include "core/rules/CellOccupancy.h"
#include "core/rules/MatchRecord.h"
#include "core/rules/MatchRoutes.h"
#include "core/rules/PieceSet.h"

namespace ludo::bots {

// What a player's thinking has cost so far: the decisions it took (moves with two or more
// different outcomes) and the rolls its search played out for them.
struct ThinkingCost {
    std::uint64_t decisions = 0;
    std::uint64_t simulatedRolls = 0;

    double RollsPerDecision() const {
        if (decisions == 0) return 0.0;
        return static_cast<double>(simulatedRolls) / static_cast<double>(decisions);
    }
    ThinkingCost& operator+=(const ThinkingCost& other) {
        decisions += other.decisions;
        simulatedRolls += other.simulatedRolls;
        return *this;
    }
    friend ThinkingCost operator-(ThinkingCost a, const ThinkingCost& b) {
        a.decisions -= b.decisions;
        a.simulatedRolls -= b.simulatedRolls;
        return a;
    }
    friend bool operator==(const ThinkingCost&, const ThinkingCost&) = default;
};

// A computer player of one seat, for the matches of one board. It only chooses among the
// pieces the rules offer; the rules decide what is legal and what follows. It sees the match
// as it stands, the roll just made included, and never a die still to be rolled: a search
// draws its own dice from the player's own random source, so its thinking leaves the match's
// dice as they are.
class ComputerPlayer {
public:
    virtual ~ComputerPlayer() = default;

    // The piece `player`, who is to move and whose roll of `value` is applied to `match`,
    // moves: one of `movable` (the pieces the rules offer, not empty); `cells` is in step
    // with `match`. Pieces on one local index move alike, so when every offered piece stands
    // on one, the first is taken at once.
    int ChoosePiece(const rules::MatchRecord& match, const rules::CellOccupancy& cells,
                    int player, int value, rules::PieceSet movable);
    // Starts the player's own random source again, so a match replays from its seeds.
    virtual void Reseed(std::uint64_t seed) = 0;
    const ThinkingCost& Cost() const { return cost_; }

protected:
    // The choice among `movable`, which holds two or more pieces on different local indices.
    virtual int Choose(const rules::MatchRecord& match, const rules::CellOccupancy& cells,
                       int player, int value, rules::PieceSet movable) = 0;
    void CountSimulatedRolls(std::uint64_t rolls) { cost_.simulatedRolls += rolls; }

private:
    ThinkingCost cost_;
};

// A player of `level` for matches on `routes`, which must outlive it, its random source
// started from `seed`; `budget` bounds the Expert's search.
std::unique_ptr<ComputerPlayer> MakeComputerPlayer(BotLevel level, const rules::MatchRoutes& routes,
                                                   std::uint64_t seed, SearchBudget budget = {});

}  // namespace ludo::bots
