// The settings panel, modal: the sound switch, the speed, and the store and privacy-policy
// links.

#include <string>

#include "core/GameWords.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/ToggleGroup.h"
#include "ui/GameUI.h"
#include "ui/TogglePayloads.h"
#include "ui/screens/RowLayout.h"
#include "ui/screens/Screens.h"

namespace ludo {

namespace {

// The card's rows, down from its top edge.
enum SettingsRow : std::size_t { TITLE, SOUND, SPEED, RATE, PRIVACY };
// One entry per SettingsRow value, in the same order, since the enum indexes this array: a row
// added or moved in one must be added or moved in the other. Positions count from the card's
// centre, so half its height is the top edge.
constexpr auto ROWS = RowCentres(0.5f * SETTINGS_CARD.y, {{TITLE_HEIGHT, 0.32f},
                                                          {WIDE_BUTTON.y, 0.32f},
                                                          {PAIR_BUTTON.y, 0.15f},
                                                          {WIDE_BUTTON.y, 0.15f},
                                                          {WIDE_BUTTON.y, 0.1f}});
// The speed row, as wide as a wide button: its label at the left, the two choices beside it.
constexpr float SPEED_LABEL_X = -1.45f;
// Offsets from the row's centre, matched by index to the choices in AddSpeedRow: Normal at -0.3,
// Fast at 1.2.
constexpr float SPEED_X[2] = {-0.3f, 1.2f};

// "Speed" and a one-of-many pair, Normal and Fast.
void AddSpeedRow(const ScreenKit& kit, platform::ObjectRef card, SpeedSetting& speed) {
    // The holder carries the row's height, so the label and both toggles sit at y 0 inside it and
    // move with it.
    platform::ObjectRef holder = CreateHolder(kit, card, "Speed", {0.0f, ROWS[SPEED]});
    CreateLabel(kit, holder, "Label", "Speed", {SPEED_LABEL_X, 0.0f},
                {.height = SMALL_LABEL_HEIGHT, .bold = true, .onAccent = false});
    auto& group = holder->AddComponent<platform::ToggleGroup>();
    struct Choice {
        GameSpeed speed;
        const char* name;
    };
    const Choice choices[2] = {{GameSpeed::Normal, "Normal"}, {GameSpeed::Fast, "Fast"}};
    for (int i = 0; i < 2; ++i) {
        ControlLook look;
        look.base = "ui/button_pair";
        look.size = PAIR_BUTTON;
        look.label = choices[i].name;
        look.labelHeight = SMALL_LABEL_HEIGHT;
        look.selected = "ui/button_pair_selected";
        platform::Toggle& toggle = CreateToggle(kit, holder, choices[i].name, look,
                                                {SPEED_X[i], 0.0f},
                                                SPEED_WORDS.ControlName(choices[i].speed));
        toggle.Owner()->AddComponent<GenericGameSpeedToggle>(choices[i].speed);
        toggle.SetGroup(&group);
        // The listener keeps a reference to the setting, which therefore has to outlive these
        // toggles.
        toggle.AddListener(
            [&speed](platform::Toggle& t) { speed.OnValueChangedGameSpeedToggle(t); });
        // Stored by place in the choices list, not by the enum's value: 0 is Normal, 1 is Fast.
        // Neither is switched on here.
        speed.speedToggles[i] = &toggle;
    }
}

}  // namespace

void BuildSettingsPanel(const ScreenKit& kit, GameUI& ui, SpeedSetting& speed) {
    platform::ObjectRef card = CreateModal(kit, "SettingsPanel", SETTINGS_CARD_PICTURE,
                                           SETTINGS_CARD, ui.settingPanelParent);
    CreateLabel(kit, card, "Title", "Settings", {0.0f, ROWS[TITLE]}, CARD_TITLE);
    AddClose(kit, card, SETTINGS_CARD, ui, ui.settingPanelParent);

    platform::Button& sound =
        CreateButton(kit, card, "Sound", WideLook("Sound", "ui/icon_sound_on"),
                     {0.0f, ROWS[SOUND]}, "sound");
    // Captures the audio object itself rather than the kit, so a later tap doesn't depend on the
    // kit still existing.
    sound.AddListener([&audio = kit.audio] { audio.SoundOnOff(); });
    kit.audio.buttonImages[0] = IconOf(sound.Owner());
    // Looked up by the child's name, so this breaks if the button's label is ever called something
    // else.
    kit.audio.buttonLabel = sound.Owner()->Find("Label");
    AddSpeedRow(kit, card, speed);

    platform::Button& rate = CreateButton(kit, card, "Rate", WideLook("Rate us", "ui/icon_star"),
                                          {0.0f, ROWS[RATE]}, "rate");
    rate.AddListener([&ui] { ui.OnRate(); });
    platform::Button& privacy =
        CreateButton(kit, card, "Privacy", WideLook("Privacy policy", "ui/icon_shield"),
                     {0.0f, ROWS[PRIVACY]}, "privacy");
    privacy.AddListener([&ui] { ui.OnPrivacyPolicy(); });
}

void GameUI::OnRate() { OpenLink(storePageLink, "store page"); }

// Opens gameLink where OnRate opens storePageLink; both pass the same page name, so the log line
// for an empty link reads alike for either.
void GameUI::RateUs() { OpenLink(gameLink, "store page"); }

void GameUI::OnPrivacyPolicy() { OpenLink(privacyPolicyLink, "privacy policy"); }

// An empty link opens nothing and leaves only a log line: with page "privacy policy" it reads "No
// privacy policy link is configured".
void GameUI::OpenLink(const std::string& link, const char* page) {
    if (link.empty()) {
        // The std::string comes first because two plain character pointers can't be joined with +.
        log_.Write(std::string("No ") + page + " link is configured");
        return;
    }
    system_.OpenUrl(link);
}

}  // namespace ludo
