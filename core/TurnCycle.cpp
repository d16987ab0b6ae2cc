#include <cassert>
#include <string>

#include "core/GameLogic.h"
#include "core/rules/DiceRules.h"
#include "core/rules/TurnRules.h"

namespace ludo {

bool GameLogic::IsBot(int player) const {
    return currentGameType == GameType::WithBot && (player != 0 || isUserPlayedByBot);
}

void GameLogic::GenerateDiceCount(int diceindex) {
    assert(diceindex >= 0 && diceindex < static_cast<int>(currentGameDice.size()));
    tweens_.CancelAll(true);
    DisableClickOfAllDice();
    const rules::DieRoll roll =
        rules::RollDie(match_, diceindex, random_,
                       {isTestingWithWantedDice, currentWantedRolledDiceFaceCount});
    isTestingWithWantedDice = false;
    if (roll.wantedRefused)
        log_.Write("Testing face " + std::to_string(currentWantedRolledDiceFaceCount) +
                   " refused: a die shows 1 to 6");
    CURRENT_DICE_COUNT = roll.value;
    diceCounts_[static_cast<std::size_t>(diceindex)].Count(roll);
    rules::ApplyRoll(match_, roll);
    rollAwaitsMove_ = true;
    ShowTurn();
    if (GameUIRef != nullptr) GameUIRef->DiceRolled(diceindex, roll.value);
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
    rules::ApplyTurnChange(match_, rules::ChangeOfTurn(match_));
    ShowTurn();
    CheckRules();
    if (MatchKeeperRef != nullptr) MatchKeeperRef->KeepMatch(AsSaved());
    OfferDie();
}

void GameLogic::OfferDie() {
    const int player = match_.turn;
    EnableClickOfDice(player);
    if (IsBot(player)) {
        currentGameDice[player]->HandleClick();
    } else {
        currentGameDice[player]->PlayTapDiceTween();
    }
}

int GameLogic::GetNextTurnIndex(int currentTurnIndex) const {
    return rules::NextPlayer(match_, currentTurnIndex);
}

int GameLogic::GetNextNonWinnerIndex(int turn_index) const {
    return rules::NextUnfinished(match_, turn_index);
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
