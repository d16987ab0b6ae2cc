// The leave panel, modal: leave this match? Leave goes Home, Stay plays on; only its buttons
// close it.

#include "platform/scene/SceneObject.h"
#include "ui/GameUI.h"
#include "ui/screens/RowLayout.h"
#include "ui/screens/Screens.h"

namespace ludo {

namespace {

// The card's rows, down from its top edge.
enum LeaveRow : std::size_t { QUESTION, LEAVE, STAY };
constexpr auto ROWS = RowCentres(
    0.5f * CARD.y, {{TITLE_HEIGHT, 0.47f}, {WIDE_BUTTON.y, 0.32f}, {WIDE_BUTTON.y, 0.1f}});

}  // namespace

void BuildLeavePanel(const ScreenKit& kit, GameUI& ui) {
    platform::ObjectRef card =
        CreateModal(kit, "LeavePanel", CARD_PICTURE, CARD, ui.leaveGamePlayPanelScreen);
    CreateLabel(kit, card, "Question", "Leave this match?", {0.0f, ROWS[QUESTION]}, CARD_TITLE);
    platform::Button& leave =
        CreateButton(kit, card, "Leave", AccentLook("Leave"), {0.0f, ROWS[LEAVE]}, "leave");
    leave.AddListener([&ui] { ui.OnClickHome(); });
    platform::Button& stay =
        CreateButton(kit, card, "Stay", WideLook("Stay"), {0.0f, ROWS[STAY]}, "stay");
    stay.AddListener([&ui] { ui.HideScreen(ui.leaveGamePlayPanelScreen); });
}

}  // namespace ludo
