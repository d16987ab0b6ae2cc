// The game screen over the board: Home, which asks before it ends the match, and sound.

#include "platform/scene/SceneObject.h"
#include "ui/GameUI.h"
#include "ui/screens/Screens.h"

namespace ludo {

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
}

}  // namespace ludo
