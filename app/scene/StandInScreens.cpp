/*
 * Appends each player index missing from the caller's list in ascending order, so a second call on
 * the same list adds nothing.
 */
#include "app/scene/StandInScreens.h"

#include <algorithm>

namespace ludo {

void StandInScreens::ShowGameOverScreen(std::vector<int>& winnerList) {
    for (int player = 0; player < gameLogic_.CURRENT_PLAYER_COUNT; ++player)
        if (std::find(winnerList.begin(), winnerList.end(), player) == winnerList.end())
            winnerList.push_back(player);
}

}  // namespace ludo
