#pragma once

#include <span>
#include <string>
#include <vector>

#include "app/sim/MatchResult.h"
#include "core/rules/BotTurn.h"

namespace ludo {

// One match as a table played it: its figures, counted turn by turn, every turn when asked
// for, or the first rule it broke.
class PlayedMatch {
public:
    // A match still rolling after this many rolls is taken not to end.
    static constexpr int MAX_ROLLS = 20'000;

    void Begin(int players, bool keepTurns);
    // Counts a turn; false, the match failed, once it has rolled more than MAX_ROLLS times.
    bool Add(const rules::TurnRecord& turn) {
        if (result_.turns == MAX_ROLLS || turn.value < 1 || turn.value > 6) return AddOdd(turn);
        Count(turn);
        return true;
    }
    // The finishing order, first to last, one entry of the lineup a player.
    void Finish(std::span<const int> order);
    // What the computer players' thinking cost in the match, by entry of the lineup.
    void CountThinking(std::span<const bots::ThinkingCost> thinking);
    // The dice's tally of the match, its players' together.
    void CountDice(const rules::MatchDice& dice);
    // Keeps the first breach only.
    void Fail(const std::string& what);

    bool Failed() const { return !violation_.empty(); }
    const std::string& Violation() const { return violation_; }
    const MatchResult& Result() const { return result_; }
    // Every turn, when kept.
    const std::vector<rules::TurnRecord>& Turns() const { return turns_; }

private:
    void Count(const rules::TurnRecord& turn) {
        ++result_.turns;
        if (turn.value == 6) ++result_.sixes;
        if (turn.piece == rules::NO_PIECE) ++result_.passes;
        result_.captures += turn.captures;
        if (keepTurns_) turns_.push_back(turn);
    }
    // Add of a turn past MAX_ROLLS or of a value no die shows.
    bool AddOdd(const rules::TurnRecord& turn);

    MatchResult result_;
    bool keepTurns_ = false;
    std::vector<rules::TurnRecord> turns_;
    std::string violation_;
};

}  // namespace ludo
