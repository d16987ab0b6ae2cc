// The selection screen: the logo, settings, the two mode toggles, the theme switch, Play and
// Continue.

#include "app/scene/Screens.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/ToggleGroup.h"
#include "ui/TogglePayloads.h"

namespace ludo {

namespace {

constexpr float LOGO_HEIGHT = 1.3f;
// An offset from the top edge of the view, where negative y goes down.
constexpr platform::Vec2 LOGO_BELOW_TOP{0.0f, -1.5f};
constexpr platform::Vec2 CORNER_INSET{0.55f, 0.55f};
// The rows are 1.0 apart and the buttons 0.8 tall, leaving 0.2 between them.
constexpr float MODE_Y[2] = {1.4f, 0.4f};
// Half the distance between the two theme buttons. At 1.7 wide, the right one spans 0.1 to 1.8 and
// the left one mirrors it, so the gap is 0.2.
constexpr float THEME_X = 0.95f;
constexpr float THEME_Y = -1.2f;
constexpr platform::Vec2 PLAY_AT{0.0f, -2.9f};
constexpr float PLAY_BACKGROUND_SIZE = 2.0f;
// Smaller than the background by 0.3, so a rim of 0.15 shows all round.
constexpr float PLAY_BUTTON_SIZE = 1.7f;
// Continue sits to the right of Play, clear of its background, its label under it.
constexpr platform::Vec2 CONTINUE_AT{1.85f, -2.9f};
// The left edge falls at 1.35, while the background of Play ends at 1.0.
constexpr float CONTINUE_SIZE = 1.0f;
// From the button's centre; its lower edge is at 0.5, so the label's middle lies 0.25 below that.
constexpr float CONTINUE_LABEL_BELOW = 0.75f;

// A toggle of a one-of-many choice: washed in the accent colour while on.
ControlLook ChoiceLook(std::string_view label, std::string_view icon, bool half) {
    // Begins as a wide look; the half form replaces the base, the size and the label height
    // together, as they have to fit each other.
    ControlLook look = WideLook(label, icon);
    if (half) {
        look.base = "ui/button_half";
        look.size = HALF_BUTTON;
        look.labelHeight = SMALL_LABEL_HEIGHT;
    }
    // The selected picture is drawn at the size of the base, so its shape must follow the same
    // choice.
    look.selected = half ? "ui/button_half_selected" : "ui/button_wide_selected";
    return look;
}

void BuildModeToggles(const ScreenKit& kit, platform::ObjectRef panel, GameUI& ui) {
    platform::ObjectRef holder = CreateHolder(kit, panel, "ModeToggles", {});
    // None is on at first, and picking the one that is on opens the panel again.
    auto& group = holder->AddComponent<platform::ToggleGroup>();
    group.reportsRepeatedChoice = true;
    struct Mode {
        GameType type;
        const char* name;
        const char* icon;
        const char* control;
    };
    const Mode modes[2] = {{GameType::Local, "Local", "ui/icon_people", "mode local"},
                           {GameType::WithBot, "Computer", "ui/icon_robot", "mode bot"}};
    for (int i = 0; i < 2; ++i) {
        platform::Toggle& toggle = CreateToggle(kit, holder, modes[i].name,
                                                ChoiceLook(modes[i].name, modes[i].icon, false),
                                                {0.0f, MODE_Y[i]}, modes[i].control);
        toggle.Owner()->AddComponent<GenericGameModeToggle>(modes[i].type);
        toggle.SetGroup(&group);
        // The slot comes from the enum value, not from the loop index, so the array can be indexed
        // by GameType whatever the order of modes. The array must have room for each value used.
        ui.gameModeToggleRefArray[static_cast<std::size_t>(modes[i].type)] = &toggle;
        toggle.AddListener([&ui](platform::Toggle& t) { ui.OnValueChangedGameModeToggle(t); });
    }
}

void BuildThemeSwitch(const ScreenKit& kit, platform::ObjectRef panel, GameUI& ui) {
    platform::ObjectRef holder = CreateHolder(kit, panel, "ThemeToggles", {0.0f, THEME_Y});
    auto& group = holder->AddComponent<platform::ToggleGroup>();
    struct Theme {
        GameTheme theme;
        const char* name;
        const char* icon;
        const char* control;
        float x;
    };
    // The x values are relative to the holder, which already sits at THEME_Y.
    const Theme themes[2] = {{GameTheme::Bright, "Bright", "ui/icon_sun", "theme bright", -THEME_X},
                             {GameTheme::Dark, "Dark", "ui/icon_moon", "theme dark", THEME_X}};
    for (const Theme& theme : themes) {
        platform::Toggle& toggle =
            CreateToggle(kit, holder, theme.name, ChoiceLook(theme.name, theme.icon, true),
                         {theme.x, 0.0f}, theme.control);
        toggle.Owner()->AddComponent<GenericGameThemeToggle>(theme.theme);
        toggle.SetGroup(&group);
        ui.gameThemeToggleRefArray[static_cast<std::size_t>(theme.theme)] = &toggle;
        // Set before the listeners are added and without notifying, so building the screen does
        // not run the theme handlers. Bright starts on, in line with themed pictures being created
        // in their bright form.
        toggle.SetIsOnWithoutNotify(theme.theme == GameTheme::Bright);
        toggle.AddListener([&ui](platform::Toggle& t) { ui.OnValueChangedGameThemeToggle(t); });
        // A change is reported to two places: GameUI through the listener above, and ThemeLook,
        // which swaps the pictures and text colours. ThemeLook is captured directly, so the kit
        // may go away after the build.
        toggle.AddListener([&look = kit.look](platform::Toggle& t) { look.OnThemeToggle(t); });
    }
}

void BuildPlayButton(const ScreenKit& kit, platform::ObjectRef panel, GameUI& ui) {
    // Created ahead of the button at the same spot, so that it lies behind it.
    platform::ObjectRef background =
        CreatePicture(kit, panel, "PlayBackground", "ui/play_background",
                      {PLAY_BACKGROUND_SIZE, PLAY_BACKGROUND_SIZE}, PLAY_AT);
    // The colour is read now, so brightColors must be filled before the screen is built.
    background->sprite->tint = ui.brightColors[0];
    ui.playButtonBackground = background;

    ControlLook look;
    look.base = "ui/play_button";
    look.themed = false;
    look.size = {PLAY_BUTTON_SIZE, PLAY_BUTTON_SIZE};
    // Keeps taps in the corners of the square picture from counting as Play.
    look.round = true;
    platform::Button& play = CreateButton(kit, panel, "Play", look, PLAY_AT, "play");
    play.AddListener([&ui] { ui.OnClickPlay(); });
    ui.playButtonRect = play.Owner();
}

// Hidden until the game finds a saved match it can take up.
void BuildContinueButton(const ScreenKit& kit, platform::ObjectRef panel, GameUI& ui) {
    platform::Button& resume =
        CreateButton(kit, panel, "Continue",
                     {.base = "ui/button_round",
                      .size = {CONTINUE_SIZE, CONTINUE_SIZE},
                      .round = true,
                      .icon = "ui/icon_resume"},
                     CONTINUE_AT, "continue");
    // A child of the button, so it is shown and hidden along with it. The position is relative to
    // the button's centre.
    CreateLabel(kit, resume.Owner(), "Label", "Continue", {0.0f, -CONTINUE_LABEL_BELOW},
                {.height = SMALL_LABEL_HEIGHT, .bold = true, .onAccent = false});
    resume.AddListener([&ui] { ui.OnClickContinue(); });
    // Switches off the whole button with its icon and label, which also makes it unreachable by
    // name; the reference stored next is what shows it later.
    resume.Owner()->SetActive(false);
    ui.continueButton = resume.Owner();
}

}  // namespace

// Sets up the one screen in this group that starts visible, and stores in GameUI the references
// its handlers need. The helpers at the end add their parts to the same panel in drawing order.
void BuildSelectionScreen(const ScreenKit& kit, GameUI& ui) {
    platform::ObjectRef panel = CreatePanel(kit, "SelectionScreen", true);
    ui.mainSelectionScreenPanel = panel;

    platform::ObjectRef logo =
        CreateLabel(kit, panel, "Logo", GameUI::BRIGHT_LOGO, {},
                    {.height = LOGO_HEIGHT, .bold = true, .onAccent = false});
    // The logo is created at the origin because the anchor decides its place: (0.5, 1.0) is the
    // middle of the top edge, and the offset puts it 1.5 below.
    kit.layout.Anchor(logo, {0.5f, 1.0f}, LOGO_BELOW_TOP);
    ui.logoText = logo;

    platform::Button& settings =
        CreateIconButton(kit, panel, "Settings", "ui/icon_settings", {}, "settings");
    // The panel field is looked up at the time of the tap. The settings panel is built after this
    // screen, so a copy taken now would not refer to it.
    settings.AddListener([&ui] { ui.ShowScreen(ui.settingPanelParent); });
    // Anchored to the top right corner, so the inset is negated to move left and down. At 0.55 in,
    // a button 0.75 across keeps 0.175 to both edges.
    kit.layout.Anchor(settings.Owner(), {1.0f, 1.0f}, {-CORNER_INSET.x, -CORNER_INSET.y});

    BuildModeToggles(kit, panel, ui);
    BuildThemeSwitch(kit, panel, ui);
    BuildPlayButton(kit, panel, ui);
    BuildContinueButton(kit, panel, ui);
}

}  // namespace ludo
