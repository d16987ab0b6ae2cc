// The game screen over the board: Home, which asks before it ends the match, sound, and
// Finish once only bots are left to play.

#include "core/rules/TurnRules.h"
#include "platform/scene/SceneObject.h"
#include "ui/GameUI.h"
#include "ui/screens/Screens.h"

namespace ludo {

namespace {
// In the top bar, between the dice panel's button and the sound button.
constexpr platform::Vec2 FINISH_BELOW_TOP{0.45f, -CORNER_INSET.y};
// Under the lower dice, just above the banner strip.
constexpr platform::Vec2 HINT_ABOVE_BOTTOM{0.0f, 1.1f};
}  // namespace

void BuildGameScreen(const ScreenKit& kit, GameUI& ui) {
    platform::ObjectRef panel = CreatePanel(kit, "GameScreen", true);
    ui.gameplayScreen = panel;

    platform::Button& home = CreateIconButton(kit, panel, "Home", "ui/icon_home", {}, "home");
    home.AddListener([&ui] { ui.ShowScreen(ui.leaveGamePlayPanelScreen); });
    kit.layout.Anchor(home.Owner(), {0.0f, 1.0f}, {CORNER_INSET.x, -CORNER_INSET.y});

    platform::Button& sound =
        CreateIconButton(kit, panel, "Sound", "ui/icon_sound_on", {}, "sound");
    sound.AddListener([&audio = kit.audio] { audio.SoundOnOff(); });
    kit.layout.Anchor(sound.Owner(), {1.0f, 1.0f}, {-CORNER_INSET.x, -CORNER_INSET.y});
    kit.audio.buttonImages[1] = IconOf(sound.Owner());

    ControlLook look = AccentLook("Finish");
    look.base = "ui/button_accent_half";
    look.size = HALF_BUTTON;
    look.labelHeight = SMALL_LABEL_HEIGHT;
    platform::Button& finish = CreateButton(kit, panel, "Finish", look, {}, "finish");
    finish.AddListener([&ui] { ui.OnClickFinish(); });
    kit.layout.Anchor(finish.Owner(), {0.5f, 1.0f}, FINISH_BELOW_TOP);
    finish.Owner()->SetActive(false);
    ui.finishButton = finish.Owner();

    ui.firstMatchHint = CreateLabel(kit, panel, "Hint", "Roll a 6 to bring a piece out", {},
                                    {.height = LABEL_HEIGHT, .bold = true, .onAccent = false});
    kit.layout.Anchor(ui.firstMatchHint, {0.5f, 0.0f}, HINT_ABOVE_BOTTOM);
    ui.firstMatchHint->SetActive(false);
}

void GameUI::DiceRolled(int /*player*/, int value) {
    if (value != 6) return;
    sixSeen_ = true;
    SetShown(firstMatchHint, false);
}

void GameUI::OnClickFinish() {
    SetShown(finishButton, false);
    GameLogicRef->PlayOutAtOnce();
}

void GameUI::OfferFinish() {
    SetShown(finishButton,
             GameLogicRef->IsOnlyBotsLeft() && !rules::IsGameOver(GameLogicRef->Record()));
}

}  // namespace ludo
