/*
 * Shows each player's dice counts, refilling the rows when the panel opens or the counts change
 * while it is open.
 */
#include "ui/DicePanel.h"

#include "platform/scene/SceneObject.h"

namespace ludo {

void DicePanel::Open() {
    // Filled before it is shown, so old counts never appear.
    Fill();
    dicePanelParent->SetActive(true);
}

// Only a roll changes the counts, so most frames compare and write nothing.
void DicePanel::Refresh() {
    if (!dicePanelParent->ActiveSelf() || GameLogicRef->DiceCounts() == shown_) return;
    Fill();
}

void DicePanel::Fill() {
    // Refresh compares with this copy, so it is taken anew at each fill.
    shown_ = GameLogicRef->DiceCounts();
    for (int player = 0; player < static_cast<int>(playerRows.size()); ++player) {
        const bool inMatch = player < GameLogicRef->CURRENT_PLAYER_COUNT;
        playerRows[player]->SetActive(inMatch);
        if (!inMatch) continue;
        const platform::Color color = GameUIRef->PlayerColorOf(player);
        playerMarks[player]->sprite->tint = color;
        playerCharts[player]->Show(shown_[static_cast<std::size_t>(player)], color);
    }
}

}  // namespace ludo
