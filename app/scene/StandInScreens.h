#pragma once

#include <vector>

#include "core/GameLogic.h"
#include "core/GameScreens.h"

namespace ludo {

// Stands in for the game screens until they are built: the game-over list is completed with
// the player left, and nothing is shown.
class StandInScreens final : public GameScreens {
public:
    explicit StandInScreens(const GameLogic& gameLogic) : gameLogic_(gameLogic) {}
    void EnableWinElementOf(int, int) override {}
    void ShowGameOverScreen(std::vector<int>& winnerList) override;

private:
    const GameLogic& gameLogic_;
};

}  // namespace ludo
