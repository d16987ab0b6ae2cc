// The selection screen: the logo, settings, the two mode toggles, the theme switch, Play and
// Continue; the selection's defaults, the play button's animations, Play and Continue.

#include <string>
#include <utility>

#include "core/GameWords.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/ToggleGroup.h"
#include "ui/GameUI.h"
#include "ui/TogglePayloads.h"
#include "ui/screens/RowLayout.h"
#include "ui/screens/Screens.h"

namespace ludo {

namespace {

// Each cycle of the play button: two whole turns clockwise, slowing down, while it squeezes
// toward half size and springs back.
constexpr float PLAY_SPIN_DEGREES = -720.0f;
constexpr float PLAY_CYCLE_SECONDS = 2.0f;
constexpr platform::Vec2 PLAY_SQUEEZE_SCALE{0.5f, 0.5f};
// The background behind it fades through the theme's colours, one a second after a second's
// rest: Green, Yellow, Blue, Red, and again.
constexpr std::size_t FADE_ORDER[] = {1, 2, 3, 0};
constexpr float FADE_SECONDS = 1.0f;
constexpr float FADE_REST_SECONDS = 1.0f;

constexpr float LOGO_HEIGHT = 1.3f;
constexpr platform::Vec2 LOGO_BELOW_TOP{0.0f, -1.5f};
// The dark plate the logo stands on, in its picture's aspect.
constexpr platform::Vec2 LOGO_PLATE_SIZE{4.2f, 1.4f};
constexpr float LOGO_PLATE_DROP = 0.04f;  // the picture's shadow takes a little of its foot
constexpr float THEME_X = 0.95f;
constexpr float PLAY_BACKGROUND_SIZE = 2.0f;
constexpr float PLAY_BUTTON_SIZE = 1.7f;
// The rows down the middle of the screen, from 2.8 units above its centre: the two modes and
// Online, the line that says what they will play, the theme switch and Play. Without a match
// server the two modes stand a row lower, where Online would be.
enum ScreenRow : std::size_t { FIRST_MODE, ONLINE = FIRST_MODE + 2, CHOICE, THEME, PLAY };
constexpr auto ROWS = RowCentres(2.8f, {{WIDE_BUTTON.y, 0.0f},
                                        {WIDE_BUTTON.y, 0.2f},
                                        {WIDE_BUTTON.y, 0.2f},
                                        {SMALL_LABEL_HEIGHT, 0.2f},
                                        {HALF_BUTTON.y, 0.4f},
                                        {PLAY_BACKGROUND_SIZE, 0.35f}});
constexpr platform::Vec2 PLAY_AT{0.0f, ROWS[PLAY]};
// Continue sits to the right of Play, clear of its background, its label under it.
constexpr platform::Vec2 CONTINUE_AT{1.85f, ROWS[PLAY]};
constexpr float CONTINUE_SIZE = 1.0f;
constexpr float CONTINUE_LABEL_BELOW = 0.75f;

// A toggle of a one-of-many choice: washed in the accent colour while on.
ControlLook ChoiceLook(std::string_view label, std::string_view icon, bool half) {
    ControlLook look = WideLook(label, icon);
    if (half) {
        look.base = "ui/button_half";
        look.size = HALF_BUTTON;
        look.labelHeight = SMALL_LABEL_HEIGHT;
    }
    look.selected = half ? "ui/button_half_selected" : "ui/button_wide_selected";
    return look;
}

void BuildModeToggles(const ScreenKit& kit, platform::ObjectRef panel, GameUI& ui) {
    platform::ObjectRef holder = CreateHolder(kit, panel, "ModeToggles", {});
    ui.modeToggles = holder;
    // The chosen mode is on, Local at first; picking the one that is on opens the panel again.
    auto& group = holder->AddComponent<platform::ToggleGroup>();
    group.reportsRepeatedChoice = true;
    struct Mode {
        GameType type;
        const char* name;
        const char* icon;
    };
    const Mode modes[2] = {{GameType::Local, "Local", "ui/icon_people"},
                           {GameType::WithBot, "Computer", "ui/icon_robot"}};
    for (int i = 0; i < 2; ++i) {
        platform::Toggle& toggle = CreateToggle(kit, holder, modes[i].name,
                                                ChoiceLook(modes[i].name, modes[i].icon, false),
                                                {0.0f, ROWS[FIRST_MODE + i]},
                                                MODE_WORDS.ControlName(modes[i].type));
        toggle.Owner()->AddComponent<GenericGameModeToggle>(modes[i].type);
        toggle.SetGroup(&group);
        toggle.SetIsOnWithoutNotify(modes[i].type == GameType::Local);
        ui.gameModeToggleRefArray[static_cast<std::size_t>(modes[i].type)] = &toggle;
        toggle.AddListener([&ui](platform::Toggle& t) { ui.OnValueChangedGameModeToggle(t); });
    }
    ui.choiceLineText = CreateLabel(kit, panel, "Choice", "", {0.0f, ROWS[CHOICE]},
                                    {.height = SMALL_LABEL_HEIGHT, .bold = false, .onAccent = false});
}

// Opens the Online card; shown only when the game has a match server.
void BuildOnlineButton(const ScreenKit& kit, platform::ObjectRef panel, GameUI& ui) {
    platform::Button& online = CreateButton(kit, panel, "Online",
                                            WideLook("Online", "ui/icon_online"),
                                            {0.0f, ROWS[ONLINE]}, "online");
    online.AddListener([&ui] { ui.OnClickOnline(); });
    online.Owner()->SetActive(false);
    ui.onlineButton = online.Owner();
}

void BuildThemeSwitch(const ScreenKit& kit, platform::ObjectRef panel, GameUI& ui) {
    platform::ObjectRef holder = CreateHolder(kit, panel, "ThemeToggles", {0.0f, ROWS[THEME]});
    auto& group = holder->AddComponent<platform::ToggleGroup>();
    struct Theme {
        GameTheme theme;
        const char* name;
        const char* icon;
        float x;
    };
    const Theme themes[2] = {{GameTheme::Bright, "Bright", "ui/icon_sun", -THEME_X},
                             {GameTheme::Dark, "Dark", "ui/icon_moon", THEME_X}};
    for (const Theme& theme : themes) {
        platform::Toggle& toggle =
            CreateToggle(kit, holder, theme.name, ChoiceLook(theme.name, theme.icon, true),
                         {theme.x, 0.0f}, THEME_WORDS.ControlName(theme.theme));
        toggle.Owner()->AddComponent<GenericGameThemeToggle>(theme.theme);
        toggle.SetGroup(&group);
        ui.gameThemeToggleRefArray[static_cast<std::size_t>(theme.theme)] = &toggle;
        toggle.SetIsOnWithoutNotify(theme.theme == GameTheme::Bright);
        toggle.AddListener([&ui](platform::Toggle& t) { ui.OnValueChangedGameThemeToggle(t); });
        toggle.AddListener([&look = kit.look](platform::Toggle& t) { look.OnThemeToggle(t); });
    }
}

void BuildPlayButton(const ScreenKit& kit, platform::ObjectRef panel, GameUI& ui) {
    platform::ObjectRef background =
        CreatePicture(kit, panel, "PlayBackground", "ui/play_background",
                      {PLAY_BACKGROUND_SIZE, PLAY_BACKGROUND_SIZE}, PLAY_AT);
    background->sprite->tint = ui.brightColors[0];
    ui.playButtonBackground = background;

    ControlLook look;
    look.base = "ui/play_button";
    look.themed = false;
    look.size = {PLAY_BUTTON_SIZE, PLAY_BUTTON_SIZE};
    look.round = true;
    platform::Button& play = CreateButton(kit, panel, "Play", look, PLAY_AT, "play");
    play.AddListener([&ui] { ui.OnClickPlay(); });
    ui.playButtonRect = play.Owner();
    // Beside the button, not on it: the ring turns and the triangle keeps pointing ahead.
    CreatePicture(kit, panel, "PlayArrow", "ui/play_arrow", look.size, PLAY_AT);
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
    CreateLabel(kit, resume.Owner(), "Label", "Continue", {0.0f, -CONTINUE_LABEL_BELOW},
                {.height = SMALL_LABEL_HEIGHT, .bold = true, .onAccent = false});
    resume.AddListener([&ui] { ui.OnClickContinue(); });
    resume.Owner()->SetActive(false);
    ui.continueButton = resume.Owner();
}

}  // namespace

void BuildSelectionScreen(const ScreenKit& kit, GameUI& ui) {
    platform::ObjectRef panel = CreatePanel(kit, "SelectionScreen", true);
    ui.mainSelectionScreenPanel = panel;

    platform::ObjectRef plate = CreatePicture(kit, panel, "LogoPlate", "ui/logo_plate", LOGO_PLATE_SIZE, {});
    kit.layout.Anchor(plate, {0.5f, 1.0f}, {LOGO_BELOW_TOP.x, LOGO_BELOW_TOP.y + LOGO_PLATE_DROP});
    platform::ObjectRef logo =
        CreateLabel(kit, panel, "Logo", GameUI::BRIGHT_LOGO, {},
                    {.height = LOGO_HEIGHT, .bold = true, .onAccent = false});
    kit.layout.Anchor(logo, {0.5f, 1.0f}, LOGO_BELOW_TOP);
    ui.logoText = logo;

    platform::Button& settings =
        CreateIconButton(kit, panel, "Settings", "ui/icon_settings", {}, "settings");
    settings.AddListener([&ui] { ui.ShowScreen(ui.settingPanelParent); });
    kit.layout.Anchor(settings.Owner(), {1.0f, 1.0f}, {-CORNER_INSET.x, -CORNER_INSET.y});

    BuildModeToggles(kit, panel, ui);
    BuildOnlineButton(kit, panel, ui);
    BuildThemeSwitch(kit, panel, ui);
    BuildPlayButton(kit, panel, ui);
    BuildContinueButton(kit, panel, ui);
}

float GameUI::ModesLowerWithoutOnline() { return ROWS[ONLINE] - ROWS[FIRST_MODE + 1]; }

void GameUI::InitializeUserSelection() {
    selectedUserColor = PlayerColor::Red;
    selectedGameType = GameType::Local;
    selectedPlayerCount = PlayerCount::Two;
    selectedGameTheme = GameTheme::Bright;
    currentColors = &brightColors;
    ShowChoice();
}

// "Red · 2 players"; in computer mode the colour is the person's own, and a level other than
// Normal follows: "You play Red · 2 players · Hard".
void GameUI::ShowChoice() {
    const std::string color = COLOR_LABELS[static_cast<std::size_t>(selectedUserColor)];
    const std::string count =
        std::to_string(static_cast<int>(selectedPlayerCount)) + " players";
    if (selectedGameType != GameType::WithBot) {
        SetText(choiceLineText, color + " · " + count);
        return;
    }
    const bots::BotLevel level =
        LevelSettingRef != nullptr ? LevelSettingRef->Stored() : bots::BotLevel::Normal;
    SetText(choiceLineText, "You play " + color + " · " + count + LevelSuffix(level));
}

void GameUI::OnValueChangedGameModeToggle(platform::Toggle& toggle) {
    if (!toggle.IsOn()) return;
    selectedGameType = PayloadOf<GenericGameModeToggle>(toggle).gameType;
    // Turning a toggle on reports by itself, so a handler may run twice here; it ends the same.
    colorSelectionToggleRefArray[0]->SetIsOn(true);
    OnValueChangedPlayerColorToggle(*colorSelectionToggleRefArray[0]);
    playerCountSelectionToggleRefArray[0]->SetIsOn(true);
    OnValueChangedPlayerCountToggle(*playerCountSelectionToggleRefArray[0]);
    if (selectedGameType == GameType::WithBot) {
        log_.Write("Computer Mode");
        SetText(localOrComputerGamePlaySelectionPanelTitleText, "Computer");
    } else if (selectedGameType == GameType::Local) {
        log_.Write("Local Mode");
        SetText(localOrComputerGamePlaySelectionPanelTitleText, "Local");
    }
    ShowChoice();
    ShowLevelChoice();
    SetShown(Panel::ColorAndCount, true);
}

void GameUI::OnValueChangedGameThemeToggle(platform::Toggle& toggle) {
    if (!toggle.IsOn()) return;
    selectedGameTheme = PayloadOf<GenericGameThemeToggle>(toggle).gameTheme;
    // The board takes its theme at the next match; the running colour fade keeps its target
    // and the next one reads the new colours.
    if (selectedGameTheme == GameTheme::Dark) {
        SetText(logoText, DARK_LOGO);
        currentColors = &darkColor;
        for (std::size_t i = 0; i < colorSelectionImages.size(); ++i)
            colorSelectionImages[i]->sprite->sprite = darkColorSprite[i];
    } else if (selectedGameTheme == GameTheme::Bright) {
        SetText(logoText, BRIGHT_LOGO);
        currentColors = &brightColors;
        for (std::size_t i = 0; i < colorSelectionImages.size(); ++i)
            colorSelectionImages[i]->sprite->sprite = brightColorSprite[i];
    }
}

void GameUI::PlayMainScreenAnimations() {
    StartPlayButtonTween();
    StartPlayButtonBkTween();
}

void GameUI::StartPlayButtonTween() {
    tweens_.RotateAround(
        playButtonRect, Z_AXIS, PLAY_SPIN_DEGREES,
        {.duration = PLAY_CYCLE_SECONDS, .ease = platform::Ease::OutQuart, .repeat = ENDLESS});
    tweens_.Scale(
        playButtonRect, PLAY_SQUEEZE_SCALE,
        {.duration = PLAY_CYCLE_SECONDS, .ease = platform::Ease::Punch, .repeat = ENDLESS});
}

void GameUI::StartPlayButtonBkTween() { FadePlayButtonBackground(0); }

void GameUI::FadePlayButtonBackground(std::size_t step) {
    // The target is read now: a theme change during this fade shows from the next one on.
    const platform::Color target = (*currentColors)[FADE_ORDER[step]];
    tweens_.Tint(playButtonBackground, target,
                 {.duration = FADE_SECONDS, .delay = FADE_REST_SECONDS, .onComplete = [this, step] {
                      if (step + 1 < std::size(FADE_ORDER))
                          FadePlayButtonBackground(step + 1);
                      else
                          StartPlayButtonBkTween();
                  }});
}

// Stops every tween of the game, the selection rings' included.
void GameUI::StopMainScreenAnimations() {
    tweens_.CancelAll(false);
    playButtonBackground->sprite->tint = (*currentColors)[0];
    playButtonRect->localScale = NORMAL_SCALE;
    playButtonRect->localRotation = 0.0f;
}

void GameUI::OnClickPlay() {
    // A mis-tap must not lose a match: with one to continue, Play asks.
    if (CanContinue()) {
        SetShown(Panel::NewMatch, true);
        return;
    }
    StartNewMatch();
}

void GameUI::OnClickNewMatch() {
    SetShown(Panel::NewMatch, false);
    StartNewMatch();
}

void GameUI::StartNewMatch() {
    DropSavedMatch();
    ShowMatchScreens();
    SetShown(firstMatchHint, !sixSeen_);
    if (GameBoardSetupRef->SetupGameBoard(selectedUserColor, selectedGameType, selectedPlayerCount,
                                          selectedGameTheme)) {
        NameTheDice();
        return;
    }
    ReturnFromUnstartedMatch();
}

void GameUI::NameTheDice() {
    const std::vector<GameDice*>& dice = GameBoardSetupRef->CurrentGameDice();
    for (int player = 0; player < static_cast<int>(dice.size()); ++player) {
        const GameDice& die = *dice[static_cast<std::size_t>(player)];
        const bool you = player == 0 && selectedGameType == GameType::WithBot;
        SetText(die.turnName, you ? "You" : "Player " + std::to_string(player + 1));
        if (platform::SceneObject* glow = die.turnGlow.Get()) glow->sprite->tint = PlayerColorOf(player);
    }
}

void GameUI::OnClickContinue() {
    if (MatchSaveRef == nullptr || !MatchSaveRef->Found()) return;
    const SavedMatch saved = *MatchSaveRef->Found();
    SetShown(Panel::NewMatch, false);
    SetShown(continueButton, false);
    TakeSelections(saved);
    ShowMatchScreens();
    if (GameBoardSetupRef->SetupGameBoard(saved.color, saved.mode, saved.count, saved.theme,
                                          saved.match)) {
        NameTheDice();
        return;
    }
    MatchSaveRef->SetAside(GameBoardSetupRef->LastError());
    ReturnFromUnstartedMatch();
}

// The toggles show the choices as if they had been tapped; the theme's reports, so the whole
// look follows it.
void GameUI::TakeSelections(const SavedMatch& saved) {
    selectedGameType = saved.mode;
    selectedUserColor = saved.color;
    selectedPlayerCount = saved.count;
    for (std::size_t i = 0; i < gameModeToggleRefArray.size(); ++i)
        gameModeToggleRefArray[i]->SetIsOnWithoutNotify(i == static_cast<std::size_t>(saved.mode));
    gameThemeToggleRefArray[static_cast<std::size_t>(saved.theme)]->SetIsOn(true);
    if (LevelSettingRef != nullptr) LevelSettingRef->Choose(saved.level);
    ShowChoice();
    ShowLevelChoice();
}

void GameUI::ShowMatchScreens() {
    SetShown(finishButton, false);
    SetShown(firstMatchHint, false);
    SetShown(Panel::Game, true);
    SetShown(Panel::Selection, false);
    SetShown(Panel::GameOver, false);
    SetShown(Panel::ColorAndCount, false);
    SetShown(Panel::Online, false);
    SetShown(Panel::Room, false);
    SetShown(computerGamePlaySelectionParent, false);
    StopMainScreenAnimations();
    DisableAllWinElements();
}

// The board setup has said why in the log and left nothing of the match: back to the choices
// rather than an empty board.
void GameUI::ReturnFromUnstartedMatch() {
    SetShown(Panel::Game, false);
    ShowSelectionScreen();
}

void GameUI::DropSavedMatch() {
    SetShown(continueButton, false);
    if (MatchSaveRef != nullptr) MatchSaveRef->Drop();
}

void GameUI::ShowSelectionScreen() {
    SetShown(Panel::Selection, true);
    PlayMainScreenAnimations();
}

}  // namespace ludo
