#pragma once

#include <array>

#include "core/GameLogic.h"
#include "core/rules/DiceTally.h"
#include "platform/scene/ObjectRef.h"
#include "ui/GameUI.h"

namespace ludo {

class DiceChart;

// The dice panel of the game screen: a row per player of the running match with a chart of
// what its die has done so far, kept up to date while the panel is open (bots roll on below
// it). The back key closes it (GameUI), and so does the game-over screen.
class DicePanel {
public:
    // --- scene data ---
    GameLogic* GameLogicRef = nullptr;
    GameUI* GameUIRef = nullptr;  // shows the panel (GameUI's dicePanelParent)
    std::array<platform::ObjectRef, 4> playerRows;   // row k: player k; shown for the match's
    std::array<platform::ObjectRef, 4> playerMarks;  // the player's mark in its colour
    std::array<DiceChart*, 4> playerCharts{};

    // Shows the panel with the counts so far.
    void Open();
    // Run every frame: while the panel is open, the counts as they are now.
    void Refresh();

private:
    void Fill();

    rules::MatchDice shown_{};
};

}  // namespace ludo
