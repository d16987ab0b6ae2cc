#include <string>

#include "core/GameLogic.h"
#include "core/rules/TurnRules.h"

namespace ludo {

bool GameLogic::IsUserWin(int playerid) const { return rules::HasFinished(match_, playerid); }

void GameLogic::FinishPlayerTurn(int player_id) {
    if (rules::IsNewWinner(match_, player_id)) {
        log_.Write("WINNER ADDED TO THE LIST =>" + std::to_string(player_id));
        rules::RecordWinner(match_, player_id);
        ShowTurn();
        if (GameUIRef != nullptr) GameUIRef->EnableWinElementOf(player_id, match_.winnerCount - 1);
    }
    if (rules::IsGameOver(match_)) {
        StartSequence(GameOver());
    } else {
        StartSequence(ChangeTurn());
    }
}

platform::Sequence GameLogic::GameOver() {
    log_.Write("GAME OVER");
    CheckRules();
    co_await platform::Wait(gameOverPause_);
    if (GameUIRef != nullptr) GameUIRef->ShowGameOverScreen(winnerIndexList);
}

}  // namespace ludo
