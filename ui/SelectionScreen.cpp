// GameUI: the scene start, the four choices of the selection screen, the play button's
// animations and Play.

#include <string>
#include <utility>

#include "platform/scene/SceneObject.h"
#include "ui/GameUI.h"
#include "ui/TogglePayloads.h"

namespace ludo {

namespace {

constexpr int ENDLESS = -1;
constexpr platform::Vec2 NORMAL_SCALE{1.0f, 1.0f};
constexpr platform::Vec2 RING_PULSE_SCALE{1.2f, 1.2f};
constexpr float RING_PULSE_SECONDS = 0.7f;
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
constexpr platform::Vec3 Z_AXIS{0.0f, 0.0f, 1.0f};

template <class Payload>
const Payload& PayloadOf(const platform::Toggle& toggle) {
    return *toggle.Owner()->GetComponent<Payload>();
}

platform::ObjectRef RingOf(const platform::Toggle& toggle) {
    return toggle.Owner()->Find("Background/Checkmark");
}

}  // namespace

GameUI::GameUI(platform::TweenSystem& tweens, platform::Input& input, platform::System& system,
               platform::Log& log)
    : tweens_(tweens), input_(input), system_(system), log_(log) {}

void GameUI::Start() {
    SetShown(gameplayBoard, false);
    SetShown(gameplayScreen, false);
    SetShown(gameOverScreenPanel, false);
    SetShown(continueButton, MatchSaveRef != nullptr && MatchSaveRef->Check());
    InitializeUserSelection();
    PlayMainScreenAnimations();
}

void GameUI::InitializeUserSelection() {
    selectedUserColor = PlayerColor::Red;
    selectedGameType = GameType::Local;
    selectedPlayerCount = PlayerCount::Two;
    selectedGameTheme = GameTheme::Bright;
    currentColors = &brightColors;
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
    SetShown(localGamePlaySelectionParent, true);
}

// Whichever toggle reports becomes the choice, on or off: the group reports the one turned on
// last, so the choice ends on it.
void GameUI::OnValueChangedPlayerColorToggle(platform::Toggle& toggle) {
    ShowOnlyRingOf(colorSelectionToggleRefArray, toggle, true);
    selectedUserColor = PayloadOf<GenericPlayerColorToggle>(toggle).playerColor;
}

void GameUI::OnValueChangedPlayerCountToggle(platform::Toggle& toggle) {
    ShowOnlyRingOf(playerCountSelectionToggleRefArray, toggle, false);
    selectedPlayerCount = PayloadOf<GenericPlayerCountToggle>(toggle).playerCount;
}

template <std::size_t N>
void GameUI::ShowOnlyRingOf(const std::array<platform::Toggle*, N>& group, platform::Toggle& chosen,
                            bool logged) {
    if (logged) log_.Write("colorSelectionToggleRefArray.Length = " + std::to_string(N));
    for (std::size_t i = 0; i < N; ++i) {
        log_.Write("INDEX = " + std::to_string(i));
        const platform::ObjectRef ring = RingOf(*group[i]);
        SetShown(ring, false);
        tweens_.Cancel(ring);
    }
    if (logged) log_.Write(chosen.Owner()->Name() + " => " + (chosen.IsOn() ? "True" : "False"));
    const platform::ObjectRef ring = RingOf(chosen);
    SetShown(ring, true);
    PulseRing(ring);
}

void GameUI::DoSelectedColorToggleButtonRingAnimation(platform::ObjectRef ring) { PulseRing(ring); }

void GameUI::DoSelectedPlayerCountToggleButtonRingAnimation(platform::ObjectRef ring) {
    PulseRing(ring);
}

// The ring snaps back to its normal size, then swells toward 1.2 and settles, every 0.7 s.
void GameUI::PulseRing(platform::ObjectRef ring) {
    tweens_.Cancel(ring);
    tweens_.Scale(ring, NORMAL_SCALE, {.duration = 0.0f});
    tweens_.Scale(
        ring, RING_PULSE_SCALE,
        {.duration = RING_PULSE_SECONDS, .ease = platform::Ease::Punch, .repeat = ENDLESS});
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

void GameUI::DisableAllWinElements() {
    for (const platform::ObjectRef badge : winElements) SetShown(badge, false);
}

void GameUI::OnClickPlay() {
    DropSavedMatch();
    ShowMatchScreens();
    if (GameBoardSetupRef->SetupGameBoard(selectedUserColor, selectedGameType, selectedPlayerCount,
                                          selectedGameTheme))
        return;
    ReturnFromUnstartedMatch();
}

void GameUI::OnClickContinue() {
    if (MatchSaveRef == nullptr || !MatchSaveRef->Found()) return;
    const SavedMatch saved = *MatchSaveRef->Found();
    SetShown(continueButton, false);
    TakeSelections(saved);
    ShowMatchScreens();
    if (GameBoardSetupRef->SetupGameBoard(saved.color, saved.mode, saved.count, saved.theme,
                                          saved.match))
        return;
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
}

void GameUI::ShowMatchScreens() {
    SetShown(gameplayBoard, true);
    SetShown(gameplayScreen, true);
    SetShown(mainSelectionScreenPanel, false);
    SetShown(gameOverScreenPanel, false);
    SetShown(localGamePlaySelectionParent, false);
    SetShown(computerGamePlaySelectionParent, false);
    StopMainScreenAnimations();
    DisableAllWinElements();
}

// The board setup has said why in the log and left nothing of the match: back to the choices
// rather than an empty board.
void GameUI::ReturnFromUnstartedMatch() {
    SetShown(gameplayBoard, false);
    SetShown(gameplayScreen, false);
    ShowSelectionScreen();
}

void GameUI::DropSavedMatch() {
    SetShown(continueButton, false);
    if (MatchSaveRef != nullptr) MatchSaveRef->Drop();
}

void GameUI::ShowSelectionScreen() {
    SetShown(mainSelectionScreenPanel, true);
    PlayMainScreenAnimations();
}

void GameUI::SetText(platform::ObjectRef label, std::string text) {
    if (platform::SceneObject* o = label.Get()) o->text->text = std::move(text);
}

void GameUI::SetShown(platform::ObjectRef panel, bool shown) {
    if (platform::SceneObject* o = panel.Get()) o->SetActive(shown);
}

bool GameUI::IsShown(platform::ObjectRef panel) {
    const platform::SceneObject* o = panel.Get();
    return o && o->ActiveSelf();
}

}  // namespace ludo
