// A match played elsewhere: the steps its source gives, and the match taken up where the source
// has it.

#include <cassert>

#include "core/GameLogic.h"
#include "core/rules/MoveRules.h"

namespace ludo {

void GameLogic::GiveRoll(const rules::DieRoll& roll) {
    assert(MatchSourceRef != nullptr && !givenRoll_);
    givenRoll_ = roll;
    currentGameDice[match_.turn]->HandleClick();
}

void GameLogic::GiveMove(int piece) {
    assert(MatchSourceRef != nullptr);
    assert(rules::IsMovable(match_.pieces[match_.turn][piece], CURRENT_DICE_COUNT));
    StartMove(match_.turn, piece);
}

void GameLogic::TakeUp(const rules::MatchRecord& match, std::optional<int> rolled) {
    assert(MatchSourceRef != nullptr && match.players == CURRENT_PLAYER_COUNT);
    CancelMatchSequences();
    walksBackRunning_ = 0;
    givenRoll_.reset();
    tweens_.CancelAll(true);
    rollAwaitsMove_ = rolled.has_value();
    DisableClickOfAllDice();
    DisableClickOfAllPiece();
    DisableIndicationOfAllPiece();
    StandAt(match);
    if (!rolled) {
        CheckRules();
        OfferDie();
        return;
    }
    // The roll is made: shown again, with no die to tap, and then its move awaited.
    EnableClickOfDice(match_.turn);
    DisableClickOfAllDice();
    CURRENT_DICE_COUNT = *rolled;
    StartSequence(RollDice(match_.turn, *rolled));
}

}  // namespace ludo
