#pragma once

#include <vector>

namespace ludo {

// What the rules tell the screens: a player finished, and the match is over.
class GameScreens {
public:
    virtual ~GameScreens() = default;
    virtual void EnableWinElementOf(int winIndex, int winRank) = 0;
    // Receives the match's own finishing list and completes it with the player left.
    virtual void ShowGameOverScreen(std::vector<int>& winnerList) = 0;
    // A die was rolled: what it shows, as its roll starts.
    virtual void DiceRolled(int /*player*/, int /*value*/) {}
};

}  // namespace ludo
