#include <algorithm>
#include <cassert>
#include <string>

#include "core/GameLogic.h"

namespace ludo {

namespace {

// The run of sixes that still earns another roll; from this many on a six is not granted.
constexpr std::size_t SIXES_BEFORE_DENIAL = 3;

// What a die can show. A testing face of 0 or below would make every piece movable and send
// the bot's choice before the start of a route.
bool IsDieFace(int face) { return face >= 1 && face <= 6; }

}  // namespace

bool GameLogic::IsBot(int player) const {
    return currentGameType == GameType::WithBot && (player != 0 || isUserPlayedByBot);
}

void GameLogic::GenerateDiceCount(int diceindex) {
    assert(diceindex >= 0 && diceindex < static_cast<int>(currentGameDice.size()));
    tweens_.CancelAll(true);
    DisableClickOfAllDice();
    CURRENT_DICE_COUNT = random_.Range(1, 7);
    if (IsAllPiecesAtHome(diceindex)) CURRENT_DICE_COUNT = 6;
    if (CURRENT_DICE_COUNT == 6) {
        continuesSixDiceList.push_back(diceindex);
        if (continuesSixDiceList.size() < SIXES_BEFORE_DENIAL) {
            isApplicableForSequentialTurn = true;
        } else {
            CURRENT_DICE_COUNT = random_.Range(1, 6);
        }
    } else {
        isApplicableForSequentialTurn = false;
    }
    // The testing face replaces the value only: the six run and the flag stand as rolled.
    if (isTestingWithWantedDice) {
        isTestingWithWantedDice = false;
        if (IsDieFace(currentWantedRolledDiceFaceCount)) {
            CURRENT_DICE_COUNT = currentWantedRolledDiceFaceCount;
        } else {
            log_.Write("Testing face " + std::to_string(currentWantedRolledDiceFaceCount) +
                       " refused: a die shows 1 to 6");
        }
    }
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
    const bool finished = std::find(winnerIndexList.begin(), winnerIndexList.end(), TURN_INDEX) !=
                          winnerIndexList.end();
    if (!isApplicableForSequentialTurn || finished) {
        isApplicableForSequentialTurn = false;
        continuesSixDiceList.clear();
        if (currentPlayerCount == PlayerCount::Two) {
            TURN_INDEX = TURN_INDEX == 0 ? 1 : 0;
        } else {
            TURN_INDEX = GetNextNonWinnerIndex(TURN_INDEX);
        }
    } else {
        isApplicableForSequentialTurn = false;
    }
    EnableClickOfDice(TURN_INDEX);
    if (IsBot(TURN_INDEX)) {
        currentGameDice[TURN_INDEX]->HandleClick();
    } else {
        currentGameDice[TURN_INDEX]->PlayTapDiceTween();
    }
}

int GameLogic::GetNextTurnIndex(int currentTurnIndex) const {
    return currentTurnIndex + 1 == CURRENT_PLAYER_COUNT ? 0 : currentTurnIndex + 1;
}

int GameLogic::GetNextNonWinnerIndex(int turn_index) const {
    // The match ends while one player is left, so a full round always finds someone; the
    // bound only keeps a broken state from looping forever.
    int next = GetNextTurnIndex(turn_index);
    for (int tried = 1; tried < CURRENT_PLAYER_COUNT && IsUserWin(next); ++tried)
        next = GetNextTurnIndex(next);
    assert(!IsUserWin(next));
    return next;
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
