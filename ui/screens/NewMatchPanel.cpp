// The new-match panel, modal: Play while a saved match waits asks whether to continue it or to
// start a new match, which forgets it. The back key and the close button leave both as they
// are.

#include "platform/scene/SceneObject.h"
#include "ui/GameUI.h"
#include "ui/screens/RowLayout.h"
#include "ui/screens/Screens.h"

namespace ludo {

namespace {

// The card's rows, down from its top edge: the question, what a new match does, the answers.
enum NewMatchRow : std::size_t { QUESTION, NOTE, CONTINUE, NEW };
constexpr auto ROWS = RowCentres(0.5f * CARD.y, {{TITLE_HEIGHT, 0.3f},
                                                 {CAPTION_HEIGHT, 0.1f},
                                                 {WIDE_BUTTON.y, 0.22f},
                                                 {WIDE_BUTTON.y, 0.1f}});

}  // namespace

void BuildNewMatchPanel(const ScreenKit& kit, GameUI& ui) {
    platform::ObjectRef card = CreateModal(kit, "NewMatchPanel", CARD_PICTURE, CARD, ui.newMatchPanel);
    CreateLabel(kit, card, "Question", "A match is saved", {0.0f, ROWS[QUESTION]},
                CARD_TITLE);
    CreateLabel(kit, card, "Note", "A new match replaces it.", {0.0f, ROWS[NOTE]},
                {.height = CAPTION_HEIGHT, .bold = false, .onAccent = false});
    AddClose(kit, card, CARD, ui, ui.newMatchPanel);
    platform::Button& resume = CreateButton(kit, card, "Continue", AccentLook("Continue"),
                                            {0.0f, ROWS[CONTINUE]}, "continue");
    resume.AddListener([&ui] { ui.OnClickContinue(); });
    platform::Button& fresh = CreateButton(kit, card, "New", WideLook("New match"),
                                           {0.0f, ROWS[NEW]}, "new");
    fresh.AddListener([&ui] { ui.OnClickNewMatch(); });
}

}  // namespace ludo
