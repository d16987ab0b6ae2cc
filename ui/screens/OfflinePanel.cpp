// The offline panel, modal over everything: online play stopped (the room is gone, the
// server cannot be reached, or the two sides disagree), why in one line, and Home.

#include "platform/scene/SceneObject.h"
#include "ui/GameUI.h"
#include "ui/screens/RowLayout.h"
#include "ui/screens/Screens.h"

namespace ludo {

namespace {

// The card's rows, down from its top edge.
enum OfflineRow : std::size_t { TITLE, MESSAGE, HOME };
constexpr auto ROWS = RowCentres(
    0.5f * CARD.y, {{TITLE_HEIGHT, 0.4f}, {CAPTION_HEIGHT, 0.3f}, {WIDE_BUTTON.y, 0.45f}});

}  // namespace

void BuildOfflinePanel(const ScreenKit& kit, GameUI& ui) {
    platform::ObjectRef card =
        CreateModal(kit, "OfflinePanel", CARD_PICTURE, CARD, ui.offlinePanel);
    ui.offlinePanel->SetActive(false);
    CreateLabel(kit, card, "Title", "Online play stopped", {0.0f, ROWS[TITLE]}, CARD_TITLE);
    ui.offlineMessageText =
        CreateLabel(kit, card, "Message", "", {0.0f, ROWS[MESSAGE]},
                    {.height = CAPTION_HEIGHT, .bold = false, .onAccent = false});
    platform::Button& home =
        CreateButton(kit, card, "Home", AccentLook("Home"), {0.0f, ROWS[HOME]}, "home");
    home.AddListener([&ui] { ui.OnClickHome(); });
}

}  // namespace ludo
