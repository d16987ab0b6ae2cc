// The exit panel, modal: quit the game? Only its buttons close it.

#include "platform/scene/SceneObject.h"
#include "ui/GameUI.h"
#include "ui/screens/RowLayout.h"
#include "ui/screens/Screens.h"

namespace ludo {

namespace {

// The card's rows, down from its top edge.
enum ExitRow : std::size_t { QUESTION, QUIT };
constexpr auto ROWS = RowCentres(0.5f * CARD.y, {{TITLE_HEIGHT, 0.87f}, {WIDE_BUTTON.y, 0.47f}});

}  // namespace

void BuildExitPanel(const ScreenKit& kit, GameUI& ui) {
    platform::ObjectRef card =
        CreateModal(kit, "ExitPanel", CARD_PICTURE, CARD, ui.exiteFromGamePanel);
    CreateLabel(kit, card, "Question", "Quit the game?", {0.0f, ROWS[QUESTION]}, CARD_TITLE);
    AddClose(kit, card, CARD, ui, ui.exiteFromGamePanel);
    platform::Button& quit =
        CreateButton(kit, card, "Quit", AccentLook("Quit"), {0.0f, ROWS[QUIT]}, "quit");
    quit.AddListener([&ui] { ui.OnClickExit(); });
}

void GameUI::OnClickExit() { system_.Quit(); }

void GameUI::QuiteGame() { system_.Quit(); }

}  // namespace ludo
