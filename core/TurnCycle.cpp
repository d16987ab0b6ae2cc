/*
 * Runs the turn from the roll of a die to the offer of the next one. GenerateDiceCount rolls by
 * the rules, stores the result and starts RollDice, which waits and then hands over to the bot's
 * or the user's choice of piece. Once a turn has finished, ChangeTurn settles who rolls next,
 * keeps the match and calls OfferDie, which clicks the die itself for a bot.
 */
#include <cassert>
#include <string>

#include "core/GameLogic.h"
#include "core/rules/DiceRules.h"
#include "core/rules/TurnRules.h"

namespace ludo {

// In a bot match player 0 is the user, and counts as a bot only while isUserPlayedByBot is set; in
// other matches nobody does.
bool GameLogic::IsBot(int player) const {
    return currentGameType == GameType::WithBot && (player != 0 || isUserPlayedByBot);
}

void GameLogic::GenerateDiceCount(int diceindex) {
    assert(diceindex >= 0 && diceindex < static_cast<int>(currentGameDice.size()));
    tweens_.CancelAll(true);
    DisableClickOfAllDice();
    const rules::DieRoll roll =
        rules::RollDie(Record(), diceindex, random_,
                       {isTestingWithWantedDice, currentWantedRolledDiceFaceCount});
    isTestingWithWantedDice = false;
    if (roll.wantedRefused)
        log_.Write("Testing face " + std::to_string(currentWantedRolledDiceFaceCount) +
                   " refused: a die shows 1 to 6");
    CURRENT_DICE_COUNT = roll.value;
    diceCounts_[static_cast<std::size_t>(diceindex)].Count(roll);
    if (roll.countsSix) continuesSixDiceList.push_back(diceindex);
    // Assigned afresh for each roll; a capture or a piece reaching the finish may still set it
    // during the move.
    isApplicableForSequentialTurn = roll.extraTurn;
    StartSequence(RollDice(diceindex, CURRENT_DICE_COUNT));
}

platform::Sequence GameLogic::RollDice(int _diceindex, int _rolleddicecount) {
    currentGameDice[_diceindex]->PlayRollDiceTween(_rolleddicecount);
    co_await platform::Wait(WAITTIME_FOR_ROLLDICE);
    if (IsBot(_diceindex)) {
        FindAndMoveBotPiece(_diceindex, _rolleddicecount);
    } else {
        FindMovablePiece(_diceindex, _rolleddicecount);
    }
}

platform::Sequence GameLogic::ChangeTurn() {
    co_await platform::Wait(WAITTIME_FOR_TURNCHANGE);
    // Worked out before the flag and the list of sixes are cleared. When the turn does not pass,
    // the list stays, so a run of sixes can go on.
    const rules::TurnChange change = rules::ChangeOfTurn(Record());
    isApplicableForSequentialTurn = false;
    if (change.passes) {
        continuesSixDiceList.clear();
        TURN_INDEX = change.next;
    }
    CheckRules();
    // Kept before the die is offered, because for a bot the offer already clicks it.
    if (MatchKeeperRef != nullptr) MatchKeeperRef->KeepMatch(AsSaved());
    OfferDie();
}

void GameLogic::OfferDie() {
    EnableClickOfDice(TURN_INDEX);
    if (IsBot(TURN_INDEX)) {
        currentGameDice[TURN_INDEX]->HandleClick();
    } else {
        currentGameDice[TURN_INDEX]->PlayTapDiceTween();
    }
}

int GameLogic::GetNextTurnIndex(int currentTurnIndex) const {
    return rules::NextPlayer(Record(), currentTurnIndex);
}

int GameLogic::GetNextNonWinnerIndex(int turn_index) const {
    return rules::NextUnfinished(Record(), turn_index);
}

void GameLogic::EnableClickOfDice(int diceid) {
    for (Die* die : currentGameDice) {
        if (die->diceID != diceid) {
            die->HideDice();
        } else if (IsBot(diceid)) {
            die->ShowDice();
        } else {
            die->EnableCollider();
            die->ShowDice();
        }
    }
}

void GameLogic::DisableClickOfAllDice() {
    for (Die* die : currentGameDice) die->DisableCollider();
}

void GameLogic::DisableClickOfAllPiece() {
    for (Piece* piece : globalPieces) piece->DisableCollider();
}

void GameLogic::DisableIndicationOfAllPiece() {
    for (Piece* piece : globalPieces) piece->DisableMovableIndication();
}

}  // namespace ludo
