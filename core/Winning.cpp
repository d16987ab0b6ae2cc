#include <algorithm>
#include <string>

#include "core/GameLogic.h"

namespace ludo {

namespace {

// From the last finisher to the game-over screen; fixed, not a tuning value.
constexpr double GAME_OVER_SCREEN_DELAY = 1.0;

}  // namespace

bool GameLogic::IsUserWin(int playerid) const {
    const std::span<Piece* const> own = PiecesOf(playerid);
    return !own.empty() && std::all_of(own.begin(), own.end(), [](const Piece* p) {
        return p->IsReachedOnDestination();
    });
}

void GameLogic::FinishPlayerTurn(int player_id) {
    if (IsUserWin(player_id) &&
        std::find(winnerIndexList.begin(), winnerIndexList.end(), player_id) ==
            winnerIndexList.end()) {
        log_.Write("WINNER ADDED TO THE LIST =>" + std::to_string(player_id));
        winnerIndexList.push_back(player_id);
        if (GameUIRef != nullptr)
            GameUIRef->EnableWinElementOf(player_id, static_cast<int>(winnerIndexList.size()) - 1);
    }
    if (static_cast<int>(winnerIndexList.size()) >= CURRENT_PLAYER_COUNT - 1) {
        StartSequence(GameOver());
    } else {
        StartSequence(ChangeTurn());
    }
}

platform::Sequence GameLogic::GameOver() {
    log_.Write("GAME OVER");
    co_await platform::Wait(GAME_OVER_SCREEN_DELAY);
    if (GameUIRef != nullptr) GameUIRef->ShowGameOverScreen(winnerIndexList);
}

}  // namespace ludo
