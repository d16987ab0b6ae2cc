/*
 * Carries a match from turn to turn: OfferDie shows the die of match_.turn, GenerateDiceCount
 * makes the roll and applies it to match_, and RollDice waits for the animation before a piece is
 * chosen. ChangeTurn later moves the turn on and offers the die again, which closes the circle.
 * Where MatchSourceRef is set, the roll is asked of it first, and a later call with givenRoll_ set
 * uses the answer.
 */
#include <cassert>
#include <string>

#include "core/GameLogic.h"
#include "core/rules/DiceRules.h"
#include "core/rules/TurnRules.h"

namespace ludo {

// Played elsewhere, every seat but the ones here rolls and chooses by itself, as a bot does.
bool GameLogic::IsBot(int player) const {
    if (MatchSourceRef != nullptr) return !MatchSourceRef->PlaysHere(player);
    return currentGameType == GameType::WithBot && (player != 0 || isUserPlayedByBot);
}

void GameLogic::GenerateDiceCount(int diceindex) {
    assert(diceindex >= 0 && diceindex < static_cast<int>(currentGameDice.size()));
    // Played elsewhere, a tap asks for the roll, which comes back through GiveRoll.
    if (MatchSourceRef != nullptr && !givenRoll_) {
        DisableClickOfAllDice();
        MatchSourceRef->AskRoll(diceindex);
        return;
    }
    tweens_.CancelAll(true);
    DisableClickOfAllDice();
    rules::DieRoll roll;
    if (givenRoll_) {
        roll = *givenRoll_;
        // Used up here, so that the next tap asks for a new roll and does not repeat this one.
        givenRoll_.reset();
    } else {
        roll = rules::RollDie(match_, diceindex, random_,
                              {isTestingWithWantedDice, currentWantedRolledDiceFaceCount});
        isTestingWithWantedDice = false;
        if (roll.wantedRefused)
            log_.Write("Testing face " + std::to_string(currentWantedRolledDiceFaceCount) +
                       " refused: a die shows 1 to 6");
    }
    CURRENT_DICE_COUNT = roll.value;
    diceCounts_[static_cast<std::size_t>(diceindex)].Count(roll);
    // The record takes the roll before the animation starts, so the piece choice after the wait
    // already finds it applied.
    rules::ApplyRoll(match_, roll);
    // PlayOutAtOnce reads this to tell whether the value in CURRENT_DICE_COUNT still has to be
    // moved.
    rollAwaitsMove_ = true;
    ShowTurn();
    if (GameUIRef != nullptr) GameUIRef->DiceRolled(diceindex, roll.value);
    StartSequence(RollDice(diceindex, CURRENT_DICE_COUNT));
}

platform::Sequence GameLogic::RollDice(int _diceindex, int _rolleddicecount) {
    currentGameDice[_diceindex]->PlayRollDiceTween(_rolleddicecount);
    co_await platform::Wait(WAITTIME_FOR_ROLLDICE);
    // Asked after the wait, so a seat handed to a bot while the die rolls is played by the bot.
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
    // Kept before the die is offered, since a bot's die is clicked at once and its roll would
    // change match_.
    if (MatchKeeperRef != nullptr) MatchKeeperRef->KeepMatch(AsSaved());
    OfferDie();
}

void GameLogic::OfferDie() {
    const int player = match_.turn;
    EnableClickOfDice(player);
    if (!IsBot(player)) {
        currentGameDice[player]->PlayTapDiceTween();
    } else if (MatchSourceRef == nullptr) {
        currentGameDice[player]->HandleClick();
    }
    if (MatchSourceRef != nullptr) MatchSourceRef->AwaitRoll(player);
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
            // Showing a bot's die leaves its collider alone, so this does not open it to taps.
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
