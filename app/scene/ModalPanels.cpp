// The modal panels: settings, exit and leave. Each starts with a dimmer that takes every tap
// around its card.

#include "app/scene/Screens.h"
#include "platform/scene/SceneObject.h"

namespace ludo {

namespace {

// On the cards: the close button in the top right corner, the rest in one column.
constexpr float CLOSE_INSET = 0.45f;
constexpr float SETTINGS_ROWS_Y[4] = {1.45f, 0.55f, -0.4f, -1.35f};
constexpr float EXIT_ROWS_Y[2] = {0.45f, -0.6f};
constexpr float LEAVE_ROWS_Y[3] = {0.85f, -0.05f, -0.95f};

constexpr LabelStyle QUESTION{.height = TITLE_HEIGHT, .bold = true, .onAccent = false};

// The panel, its dimmer and its card.
platform::ObjectRef CreateModal(const ScreenKit& kit, std::string name, std::string_view picture,
                                platform::Vec2 card, platform::ObjectRef& panel) {
    panel = CreatePanel(kit, std::move(name), false);
    AddDimmer(kit, panel);
    return CreateCard(kit, panel, picture, card, {});
}

void AddClose(const ScreenKit& kit, platform::ObjectRef card, platform::Vec2 size, GameUI& ui,
              const platform::ObjectRef& panel) {
    const platform::Vec2 at{0.5f * size.x - CLOSE_INSET, 0.5f * size.y - CLOSE_INSET};
    platform::Button& close = CreateIconButton(kit, card, "Close", "ui/icon_close", at, "close");
    close.AddListener([&ui, &panel] { ui.HideScreen(panel); });
}

}  // namespace

void BuildSettingsPanel(const ScreenKit& kit, GameUI& ui) {
    platform::ObjectRef card = CreateModal(kit, "SettingsPanel", SETTINGS_CARD_PICTURE,
                                           SETTINGS_CARD, ui.settingPanelParent);
    CreateLabel(kit, card, "Title", "Settings", {0.0f, SETTINGS_ROWS_Y[0]}, QUESTION);
    AddClose(kit, card, SETTINGS_CARD, ui, ui.settingPanelParent);

    platform::Button& sound =
        CreateButton(kit, card, "Sound", WideLook("Sound", "ui/icon_sound_on"),
                     {0.0f, SETTINGS_ROWS_Y[1]}, "sound");
    sound.AddListener([&audio = kit.audio] { audio.SoundOnOff(); });
    kit.audio.buttonImages[0] = IconOf(sound.Owner());

    platform::Button& rate = CreateButton(kit, card, "Rate", WideLook("Rate us", "ui/icon_star"),
                                          {0.0f, SETTINGS_ROWS_Y[2]}, "rate");
    rate.AddListener([&ui] { ui.OnRate(); });
    platform::Button& privacy =
        CreateButton(kit, card, "Privacy", WideLook("Privacy policy", "ui/icon_shield"),
                     {0.0f, SETTINGS_ROWS_Y[3]}, "privacy");
    privacy.AddListener([&ui] { ui.OnPrivacyPolicy(); });
}

void BuildExitPanel(const ScreenKit& kit, GameUI& ui) {
    platform::ObjectRef card =
        CreateModal(kit, "ExitPanel", CARD_PICTURE, CARD, ui.exiteFromGamePanel);
    CreateLabel(kit, card, "Question", "Quit the game?", {0.0f, EXIT_ROWS_Y[0]}, QUESTION);
    AddClose(kit, card, CARD, ui, ui.exiteFromGamePanel);
    platform::Button& quit =
        CreateButton(kit, card, "Quit", AccentLook("Quit"), {0.0f, EXIT_ROWS_Y[1]}, "quit");
    quit.AddListener([&ui] { ui.OnClickExit(); });
}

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
