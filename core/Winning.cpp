/*
 * Closes a player's turn: a player who has just finished is ranked, then either the game-over
 * sequence or the change of turn starts, never both.
 */
#include <string>

#include "core/GameLogic.h"
#include "core/rules/TurnRules.h"

namespace ludo {

namespace {

// From the last finisher to the game-over screen at Normal pace; not a tuning value.
constexpr double GAME_OVER_SCREEN_DELAY = 1.0;

}  // namespace

bool GameLogic::IsUserWin(int playerid) const { return rules::HasFinished(Record(), playerid); }

void GameLogic::FinishPlayerTurn(int player_id) {
    if (rules::IsNewWinner(Record(), player_id)) {
        log_.Write("WINNER ADDED TO THE LIST =>" + std::to_string(player_id));
        // Added before IsGameOver is asked, so that the record it is given can include this
        // finisher. The place shown counts from 0: the first finisher gets 0.
        winnerIndexList.push_back(player_id);
        if (GameUIRef != nullptr)
            GameUIRef->EnableWinElementOf(player_id, static_cast<int>(winnerIndexList.size()) - 1);
    }
    if (rules::IsGameOver(Record())) {
        StartSequence(GameOver());
    } else {
        StartSequence(ChangeTurn());
    }
}

platform::Sequence GameLogic::GameOver() {
    log_.Write("GAME OVER");
    CheckRules();
    co_await platform::Wait(GAME_OVER_SCREEN_DELAY * PaceOf(gameSpeed_));
    if (GameUIRef != nullptr) GameUIRef->ShowGameOverScreen(winnerIndexList);
}

}  // namespace ludo
