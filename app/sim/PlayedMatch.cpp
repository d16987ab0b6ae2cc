/*
 * Keeps one match's figures: Begin clears the last match's, Add counts turns, and Finish,
 * CountDice and CountThinking fill in the rest.
 */
#include "app/sim/PlayedMatch.h"

#include <algorithm>

namespace ludo {

void PlayedMatch::Begin(int players, bool keepTurns) {
    result_ = MatchResult{};
    result_.players = players;
    keepTurns_ = keepTurns;
    // The vector keeps its capacity for the next match.
    turns_.clear();
    violation_.clear();
}

bool PlayedMatch::AddOdd(const rules::TurnRecord& turn) {
    if (result_.turns == MAX_ROLLS) {
        Fail("did not end within " + std::to_string(MAX_ROLLS) + " rolls");
        return false;
    }
    // An impossible value fails the match but is still counted, and true lets play go on.
    Fail("rolled " + std::to_string(turn.value));
    Count(turn);
    return true;
}

void PlayedMatch::Finish(std::span<const int> order) {
    std::copy(order.begin(), order.end(), result_.order.begin());
}

void PlayedMatch::CountThinking(std::span<const bots::ThinkingCost> thinking) {
    std::copy(thinking.begin(), thinking.end(), result_.thinking.begin());
}

void PlayedMatch::CountDice(const rules::MatchDice& dice) {
    result_.dice = {};
    for (const rules::DiceTally& player : dice) result_.dice += player;
}

void PlayedMatch::Fail(const std::string& what) {
    if (violation_.empty()) violation_ = what;
}

}  // namespace ludo
