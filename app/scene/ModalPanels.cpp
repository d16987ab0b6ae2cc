// The modal panels: settings, exit and leave. Each starts with a dimmer that takes every tap
// around its card.

#include "app/scene/Screens.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/ToggleGroup.h"
#include "ui/TogglePayloads.h"

namespace ludo {

namespace {

// On the cards: the close button in the top right corner, the rest in one column.
constexpr float CLOSE_INSET = 0.45f;
constexpr float SETTINGS_ROWS_Y[5] = {1.85f, 0.95f, 0.05f, -0.85f, -1.75f};
// The speed row, as wide as a wide button: its label at the left, the two choices beside it.
constexpr float SPEED_LABEL_X = -1.45f;
// PAIR_BUTTON is 1.4 wide, so the choices span -1.0 to 0.4 and 0.5 to 1.9. The right end matches
// that of a wide button, whose half width is 1.9.
constexpr float SPEED_X[2] = {-0.3f, 1.2f};
constexpr float EXIT_ROWS_Y[2] = {0.45f, -0.6f};
// The lowest button ends at -1.35, which leaves 0.15 to the edge of a card 3.0 tall.
constexpr float LEAVE_ROWS_Y[3] = {0.85f, -0.05f, -0.95f};

constexpr LabelStyle QUESTION{.height = TITLE_HEIGHT, .bold = true, .onAccent = false};

// The panel, its dimmer and its card.
platform::ObjectRef CreateModal(const ScreenKit& kit, std::string name, std::string_view picture,
                                platform::Vec2 card, platform::ObjectRef& panel) {
    // The reference is written into the caller's field, a member of GameUI, while the returned
    // object is the card. Callers parent their controls to the card and hide or show the panel. It
    // starts hidden.
    panel = CreatePanel(kit, std::move(name), false);
    // The dimmer has to be made before the card, because later children lie over earlier ones; the
    // other way round it would cover the card.
    AddDimmer(kit, panel);
    return CreateCard(kit, panel, picture, card, {});
}

// "Speed" and a one-of-many pair, Normal and Fast.
void AddSpeedRow(const ScreenKit& kit, platform::ObjectRef card, SpeedSetting& speed) {
    // The holder carries the row's height, so the label and both toggles inside it sit at y = 0.
    platform::ObjectRef holder = CreateHolder(kit, card, "Speed", {0.0f, SETTINGS_ROWS_Y[2]});
    CreateLabel(kit, holder, "Label", "Speed", {SPEED_LABEL_X, 0.0f},
                {.height = SMALL_LABEL_HEIGHT, .bold = true, .onAccent = false});
    // The group lives on the holder both toggles share, and each joins it below, which makes them
    // one choice.
    auto& group = holder->AddComponent<platform::ToggleGroup>();
    struct Choice {
        GameSpeed speed;
        const char* name;
        const char* control;
    };
    const Choice choices[2] = {{GameSpeed::Normal, "Normal", "speed normal"},
                               {GameSpeed::Fast, "Fast", "speed fast"}};
    for (int i = 0; i < 2; ++i) {
        ControlLook look;
        look.base = "ui/button_pair";
        look.size = PAIR_BUTTON;
        look.label = choices[i].name;
        look.labelHeight = SMALL_LABEL_HEIGHT;
        look.selected = "ui/button_pair_selected";
        platform::Toggle& toggle = CreateToggle(kit, holder, choices[i].name, look,
                                                {SPEED_X[i], 0.0f}, choices[i].control);
        // The listener is handed just the toggle, so the speed that toggle stands for is kept as a
        // component on the same object.
        toggle.Owner()->AddComponent<GenericGameSpeedToggle>(choices[i].speed);
        toggle.SetGroup(&group);
        // The SpeedSetting is captured by reference and must outlive the panel. The loop's own
        // variables are not captured, as they are gone by the time of a tap.
        toggle.AddListener(
            [&speed](platform::Toggle& t) { speed.OnValueChangedGameSpeedToggle(t); });
        // Index 0 is Normal and index 1 is Fast, following the order of choices. No call here
        // turns either of them on.
        speed.speedToggles[i] = &toggle;
    }
}

// The listener keeps a reference to the panel argument, not a copy, so callers must pass a field
// that lives as long as the button, as the GameUI members do. A local ObjectRef would dangle after
// the builder returns.
void AddClose(const ScreenKit& kit, platform::ObjectRef card, platform::Vec2 size, GameUI& ui,
              const platform::ObjectRef& panel) {
    // Measured from the centre of the card: 4.8 by 4.7 gives (1.95, 1.90). The button is 0.75
    // across, so it stays 0.075 inside both edges.
    const platform::Vec2 at{0.5f * size.x - CLOSE_INSET, 0.5f * size.y - CLOSE_INSET};
    platform::Button& close = CreateIconButton(kit, card, "Close", "ui/icon_close", at, "close");
    close.AddListener([&ui, &panel] { ui.HideScreen(panel); });
}

}  // namespace

void BuildSettingsPanel(const ScreenKit& kit, GameUI& ui, SpeedSetting& speed) {
    platform::ObjectRef card = CreateModal(kit, "SettingsPanel", SETTINGS_CARD_PICTURE,
                                           SETTINGS_CARD, ui.settingPanelParent);
    CreateLabel(kit, card, "Title", "Settings", {0.0f, SETTINGS_ROWS_Y[0]}, QUESTION);
    AddClose(kit, card, SETTINGS_CARD, ui, ui.settingPanelParent);

    platform::Button& sound =
        CreateButton(kit, card, "Sound", WideLook("Sound", "ui/icon_sound_on"),
                     {0.0f, SETTINGS_ROWS_Y[1]}, "sound");
    // The capture binds to the AudioFX itself and not to the kit, so the kit need not outlive the
    // build.
    sound.AddListener([&audio = kit.audio] { audio.SoundOnOff(); });
    // IconOf finds the icon by child name, so the look above must keep its icon for this slot to
    // be filled.
    kit.audio.buttonImages[0] = IconOf(sound.Owner());
    AddSpeedRow(kit, card, speed);

    platform::Button& rate = CreateButton(kit, card, "Rate", WideLook("Rate us", "ui/icon_star"),
                                          {0.0f, SETTINGS_ROWS_Y[3]}, "rate");
    rate.AddListener([&ui] { ui.OnRate(); });
    platform::Button& privacy =
        CreateButton(kit, card, "Privacy", WideLook("Privacy policy", "ui/icon_shield"),
                     {0.0f, SETTINGS_ROWS_Y[4]}, "privacy");
    privacy.AddListener([&ui] { ui.OnPrivacyPolicy(); });
}

void BuildExitPanel(const ScreenKit& kit, GameUI& ui) {
    platform::ObjectRef card =
        CreateModal(kit, "ExitPanel", CARD_PICTURE, CARD, ui.exiteFromGamePanel);
    CreateLabel(kit, card, "Question", "Quit the game?", {0.0f, EXIT_ROWS_Y[0]}, QUESTION);
    // The name "close" is registered again for this panel; NamedControls tells them apart by which
    // one a tap reaches.
    AddClose(kit, card, CARD, ui, ui.exiteFromGamePanel);
    platform::Button& quit =
        CreateButton(kit, card, "Quit", AccentLook("Quit"), {0.0f, EXIT_ROWS_Y[1]}, "quit");
    quit.AddListener([&ui] { ui.OnClickExit(); });
}

// Unlike the other two modals this one has no corner close button: Stay hides the panel, and Leave
// goes through OnClickHome.
void BuildLeavePanel(const ScreenKit& kit, GameUI& ui) {
    platform::ObjectRef card =
        CreateModal(kit, "LeavePanel", CARD_PICTURE, CARD, ui.leaveGamePlayPanelScreen);
    CreateLabel(kit, card, "Question", "Leave this match?", {0.0f, LEAVE_ROWS_Y[0]}, QUESTION);
    platform::Button& leave =
        CreateButton(kit, card, "Leave", AccentLook("Leave"), {0.0f, LEAVE_ROWS_Y[1]}, "leave");
    leave.AddListener([&ui] { ui.OnClickHome(); });
    platform::Button& stay =
        CreateButton(kit, card, "Stay", WideLook("Stay"), {0.0f, LEAVE_ROWS_Y[2]}, "stay");
    // The panel field is read when the tap comes, not when the listener is made.
    stay.AddListener([&ui] { ui.HideScreen(ui.leaveGamePlayPanelScreen); });
}

}  // namespace ludo
