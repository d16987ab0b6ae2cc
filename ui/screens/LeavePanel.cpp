// The leave panel, modal: leave this match? Leave goes Home, Stay plays on; only its buttons
// close it.

#include "platform/scene/SceneObject.h"
#include "ui/GameUI.h"
#include "ui/screens/Screens.h"

namespace ludo {

namespace {
constexpr float LEAVE_ROWS_Y[3] = {0.85f, -0.05f, -0.95f};
}  // namespace

void BuildLeavePanel(const ScreenKit& kit, GameUI& ui) {
    platform::ObjectRef card =
        CreateModal(kit, "LeavePanel", CARD_PICTURE, CARD, ui.leaveGamePlayPanelScreen);
    CreateLabel(kit, card, "Question", "Leave this match?", {0.0f, LEAVE_ROWS_Y[0]}, QUESTION);
    platform::Button& leave =
        CreateButton(kit, card, "Leave", AccentLook("Leave"), {0.0f, LEAVE_ROWS_Y[1]}, "leave");
    leave.AddListener([&ui] { ui.OnClickHome(); });
    platform::Button& stay =
        CreateButton(kit, card, "Stay", WideLook("Stay"), {0.0f, LEAVE_ROWS_Y[2]}, "stay");
    stay.AddListener([&ui] { ui.HideScreen(ui.leaveGamePlayPanelScreen); });
}

}  // namespace ludo
