// The exit panel, modal: quit the game? Only its buttons close it.

#include "platform/scene/SceneObject.h"
#include "ui/GameUI.h"
#include "ui/screens/Screens.h"

namespace ludo {

namespace {
constexpr float EXIT_ROWS_Y[2] = {0.45f, -0.6f};
}  // namespace

void BuildExitPanel(const ScreenKit& kit, GameUI& ui) {
    platform::ObjectRef card =
        CreateModal(kit, "ExitPanel", CARD_PICTURE, CARD, ui.exiteFromGamePanel);
    CreateLabel(kit, card, "Question", "Quit the game?", {0.0f, EXIT_ROWS_Y[0]}, QUESTION);
    AddClose(kit, card, CARD, ui, ui.exiteFromGamePanel);
    platform::Button& quit =
        CreateButton(kit, card, "Quit", AccentLook("Quit"), {0.0f, EXIT_ROWS_Y[1]}, "quit");
    quit.AddListener([&ui] { ui.OnClickExit(); });
}

void GameUI::OnClickExit() { system_.Quit(); }

void GameUI::QuiteGame() { system_.Quit(); }

}  // namespace ludo
