#include "ui/Panels.h"

#include "ui/GameUI.h"

namespace ludo {

namespace {

using enum Panel;

constexpr std::array<PanelEntry, PANEL_COUNT> TABLE{{
    // Online play stopped (the room gone, the server out of reach): over everything, and
    // only Home goes on from it.
    {.panel = Offline,
     .word = "offline",
     .object = &GameUI::offlinePanel,
     .online = true,
     .back = BackKey::GoesHome},
    {.panel = ColorAndCount,
     .word = "mode",
     .object = &GameUI::localGamePlaySelectionParent,
     .back = BackKey::Closes},
    {.panel = Online,
     .word = "online",
     .object = &GameUI::onlinePanel,
     .online = true,
     .back = BackKey::Closes},
    {.panel = Settings,
     .word = "settings",
     .object = &GameUI::settingPanelParent,
     .back = BackKey::Closes},
    // Play with a saved match on screen asks first; closing it leaves the save as it is.
    {.panel = NewMatch,
     .word = "newmatch",
     .object = &GameUI::newMatchPanel,
     .back = BackKey::Closes},
    // Only their buttons close the exit and leave panels.
    {.panel = Exit, .word = "exit", .object = &GameUI::exiteFromGamePanel},
    {.panel = Leave, .word = "leave", .object = &GameUI::leaveGamePlayPanelScreen},
    {.panel = Dice, .word = "dice", .object = &GameUI::dicePanelParent, .back = BackKey::Closes},
    {.panel = GameOver,
     .word = "gameover",
     .object = &GameUI::gameOverScreenPanel,
     .isScreen = true},
    // The waiting room of an online room: the back key asks whether to leave it.
    {.panel = Room,
     .word = "room",
     .object = &GameUI::roomPanel,
     .isScreen = true,
     .online = true,
     .back = BackKey::Opens,
     .opens = Leave},
    // A match on the board: the back key asks whether to leave it.
    {.panel = Game,
     .word = "game",
     .object = &GameUI::gameplayBoard,
     .alongside = &GameUI::gameplayScreen,
     .isScreen = true,
     .back = BackKey::Opens,
     .opens = Leave},
    {.panel = Selection,
     .word = "selection",
     .object = &GameUI::mainSelectionScreenPanel,
     .isScreen = true,
     .back = BackKey::Opens,
     .opens = Exit},
}};

constexpr bool InPanelOrder() {
    for (std::size_t i = 0; i < TABLE.size(); ++i)
        if (static_cast<std::size_t>(TABLE[i].panel) != i) return false;
    return true;
}
static_assert(InPanelOrder(), "EntryOf finds a panel's entry at its number");

}  // namespace

const std::array<PanelEntry, PANEL_COUNT> PANELS = TABLE;

Panel ShownPanels::Screen() const {
    for (const PanelEntry& entry : PANELS)
        if (entry.isScreen && Has(entry.panel)) return entry.panel;
    return Selection;
}

std::vector<std::string_view> ShownPanels::OpenWords() const {
    std::vector<std::string_view> words;
    for (const PanelEntry& entry : PANELS)
        if (!entry.isScreen && Has(entry.panel)) words.push_back(entry.word);
    return words;
}

const PanelEntry* ShownPanels::BackKeyActsOn() const {
    for (const PanelEntry& entry : PANELS)
        if (entry.back != BackKey::PassesOver && Has(entry.panel)) return &entry;
    return nullptr;
}

}  // namespace ludo
