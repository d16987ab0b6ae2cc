// The colour-and-count panel that either mode opens, with the pulsing ring on the chosen colour
// and count, in computer mode the computer players' level below them, and the empty computer
// panel.

#include <string>

#include "core/GameWords.h"
#include "core/bots/BotLevel.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/ToggleGroup.h"
#include "ui/GameUI.h"
#include "ui/TogglePayloads.h"
#include "ui/screens/RowLayout.h"
#include "ui/screens/Screens.h"

namespace ludo {

namespace {

constexpr platform::Vec2 CARD_AT{0.0f, 0.75f};
constexpr float SWATCH = 0.9f;
constexpr float COLOR_PITCH = 1.05f;
constexpr float COUNT_BUTTON = 0.8f;
constexpr float COUNT_PITCH = 1.1f;
// The card's rows, down from its top edge: the title, the colours, the counts, and in
// computer mode the levels, on the taller card.
enum CardRow : std::size_t { TITLE, COLORS, COUNTS, LEVELS };
constexpr auto ROWS = RowCentres(0.5f * CARD.y, {{TITLE_HEIGHT, 0.22f},
                                                 {SWATCH, 0.22f},
                                                 {COUNT_BUTTON, 0.2f},
                                                 {LEVEL_BUTTON.y, 0.25f}});
// The taller card keeps the card's top edge: it reaches further down.
constexpr platform::Vec2 COMPUTER_CARD_AT{0.0f, 0.5f * (CARD.y - COMPUTER_CARD.y)};
constexpr float LEVEL_PITCH = 1.16f;

constexpr const char* COUNT_NAMES[3] = {"Two", "Three", "Four"};

constexpr platform::Vec2 RING_PULSE_SCALE{1.2f, 1.2f};
constexpr float RING_PULSE_SECONDS = 0.7f;

platform::ObjectRef RingOf(const platform::Toggle& toggle) {
    return toggle.Owner()->Find("Background/Checkmark");
}

// The ring at "Background/Checkmark" of a toggle, as large as the toggle and hidden until
// the toggle is chosen.
void AddRing(const ScreenKit& kit, platform::ObjectRef toggle, std::string_view sprite,
             float size) {
    platform::ObjectRef background = CreateHolder(kit, toggle, "Background", {});
    CreateThemedPicture(kit, background, "Checkmark", sprite, {size, size}, {})->SetActive(false);
}

void BuildColorToggles(const ScreenKit& kit, platform::ObjectRef card, GameUI& ui) {
    platform::ObjectRef holder = CreateHolder(kit, card, "Colors", {0.0f, ROWS[COLORS]});
    auto& group = holder->AddComponent<platform::ToggleGroup>();
    for (int c = 0; c < 4; ++c) {
        // The swatch is the toggle's own picture; GameUI swaps it with the theme.
        const std::string word = COLOR_WORDS.entries[c].word;
        const std::string swatch = "ui/swatch_bright_" + word;
        ControlLook look;
        look.base = swatch;
        look.themed = false;
        look.size = {SWATCH, SWATCH};
        look.round = true;
        const float x = (static_cast<float>(c) - 1.5f) * COLOR_PITCH;
        platform::Toggle& toggle =
            CreateToggle(kit, holder, COLOR_LABELS[c], look, {x, 0.0f},
                         COLOR_WORDS.ControlName(static_cast<PlayerColor>(c)));
        toggle.Owner()->AddComponent<GenericPlayerColorToggle>(static_cast<PlayerColor>(c));
        toggle.SetGroup(&group);
        toggle.AddListener([&ui](platform::Toggle& t) { ui.OnValueChangedPlayerColorToggle(t); });
        AddRing(kit, toggle.Owner(), "ui/ring", SWATCH);
        ui.colorSelectionToggleRefArray[c] = &toggle;
        ui.colorSelectionImages[c] = toggle.Owner();
        ui.brightColorSprite[c] = toggle.Owner()->sprite->sprite;
        ui.darkColorSprite[c] = kit.scene.LoadSprite("ui/swatch_dark_" + word);
    }
}

void BuildCountToggles(const ScreenKit& kit, platform::ObjectRef card, GameUI& ui) {
    platform::ObjectRef holder = CreateHolder(kit, card, "Counts", {0.0f, ROWS[COUNTS]});
    auto& group = holder->AddComponent<platform::ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
        const PlayerCount count = COUNT_WORDS.entries[i].value;
        const std::string digits = std::to_string(static_cast<int>(count));
        ControlLook look;
        look.base = "ui/button_square";
        look.size = {COUNT_BUTTON, COUNT_BUTTON};
        look.label = digits;
        const float x = (static_cast<float>(i) - 1.0f) * COUNT_PITCH;
        platform::Toggle& toggle = CreateToggle(kit, holder, COUNT_NAMES[i], look, {x, 0.0f},
                                                COUNT_WORDS.ControlName(count));
        toggle.Owner()->AddComponent<GenericPlayerCountToggle>(count);
        toggle.SetGroup(&group);
        toggle.AddListener([&ui](platform::Toggle& t) { ui.OnValueChangedPlayerCountToggle(t); });
        ui.playerCountSelectionToggleRefArray[i] = &toggle;
        AddRing(kit, toggle.Owner(), "ui/ring_square", COUNT_BUTTON);
    }
}

void BuildLevelToggles(const ScreenKit& kit, platform::ObjectRef card, GameUI& ui,
                       LevelSetting& level) {
    platform::ObjectRef holder = CreateHolder(kit, card, "Levels", {0.0f, ROWS[LEVELS]});
    auto& group = holder->AddComponent<platform::ToggleGroup>();
    for (const bots::BotLevel choice : bots::BOT_LEVELS) {
        const auto i = static_cast<std::size_t>(choice);
        ControlLook look;
        look.base = "ui/button_level";
        look.size = LEVEL_BUTTON;
        look.label = LEVEL_LABELS[i];
        look.labelHeight = SMALL_LABEL_HEIGHT;
        look.selected = "ui/button_level_selected";
        const float x = (static_cast<float>(i) - 1.5f) * LEVEL_PITCH;
        platform::Toggle& toggle = CreateToggle(kit, holder, LEVEL_LABELS[i], look, {x, 0.0f},
                                                LEVEL_WORDS.ControlName(choice));
        toggle.Owner()->AddComponent<GenericBotLevelToggle>(choice);
        toggle.SetGroup(&group);
        toggle.AddListener(
            [&level](platform::Toggle& t) { level.OnValueChangedBotLevelToggle(t); });
        toggle.AddListener([&ui](platform::Toggle&) { ui.ShowChoice(); });
        level.levelToggles[i] = &toggle;
    }
    holder->SetActive(false);
    ui.levelSelectionParent = holder;
}

}  // namespace

void BuildColorAndCountPanel(const ScreenKit& kit, GameUI& ui, LevelSetting& level) {
    platform::ObjectRef panel = CreatePanel(kit, "ColorAndCountPanel", false);
    ui.localGamePlaySelectionParent = panel;
    platform::ObjectRef card = CreateCard(kit, panel, CARD_PICTURE, CARD, CARD_AT);
    // First on the card, so everything on it is drawn over it.
    ui.computerCardImage =
        CreateCard(kit, card, COMPUTER_CARD_PICTURE, COMPUTER_CARD, COMPUTER_CARD_AT);
    ui.computerCardImage->SetActive(false);
    ui.localOrComputerGamePlaySelectionPanelTitleText =
        CreateLabel(kit, card, "Title", "Local", {0.0f, ROWS[TITLE]}, CARD_TITLE);
    AddClose(kit, card, CARD, ui, ui.localGamePlaySelectionParent);
    BuildColorToggles(kit, card, ui);
    BuildCountToggles(kit, card, ui);
    BuildLevelToggles(kit, card, ui, level);

    ui.computerGamePlaySelectionParent = CreatePanel(kit, "ComputerPanel", false);
}

// The levels and the taller card behind them, in computer mode only; the card's own face
// is then clear, so its edge does not show through.
void GameUI::ShowLevelChoice() {
    const bool computer = selectedGameType == GameType::WithBot;
    SetShown(computerCardImage, computer);
    SetShown(levelSelectionParent, computer);
    computerCardImage->Parent()->sprite->tint.a = computer ? 0.0f : 1.0f;
}

// Whichever toggle reports becomes the choice, on or off: the group reports the one turned on
// last, so the choice ends on it.
void GameUI::OnValueChangedPlayerColorToggle(platform::Toggle& toggle) {
    ShowOnlyRingOf(colorSelectionToggleRefArray, toggle, true);
    selectedUserColor = PayloadOf<GenericPlayerColorToggle>(toggle).playerColor;
    ShowChoice();
}

void GameUI::OnValueChangedPlayerCountToggle(platform::Toggle& toggle) {
    ShowOnlyRingOf(playerCountSelectionToggleRefArray, toggle, false);
    selectedPlayerCount = PayloadOf<GenericPlayerCountToggle>(toggle).playerCount;
    ShowChoice();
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

}  // namespace ludo
