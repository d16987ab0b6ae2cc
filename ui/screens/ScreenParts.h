#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/bots/BotLevel.h"
#include "platform/scene/Math.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TextRenderer.h"
#include "platform/tween/TweenSystem.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/UiLayout.h"
#include "ui/AudioFX.h"
#include "ui/GameUI.h"
#include "ui/ThemeLook.h"
#include "ui/screens/NamedControls.h"

namespace ludo {

// The parts every screen is made of, in canvas units, on the "UI" layer. Pictures marked
// themed come in a bright and a dark form ("ui/panel" is "ui/panel_bright" and
// "ui/panel_dark") that ThemeLook swaps; texts take the theme's text colour unless they sit on
// an accent.

// Sizes that keep every control easy to tap and every text easy to read.
// The colours' names as a player reads them, by `PlayerColor`: the toggles' names and the
// line that says what Play starts.
inline constexpr std::array<const char*, 4> COLOR_LABELS{"Red", "Green", "Yellow", "Blue"};
// The computer players' levels as the screens name them, by level.
inline constexpr std::array<const char*, 4> LEVEL_LABELS{"Easy", "Normal", "Hard", "Expert"};
// What a line about a computer-mode match adds for its level: " · Hard"; nothing for Normal,
// so a player who never picks a level sees the lines as they always were.
inline std::string LevelSuffix(bots::BotLevel level) {
    if (level == bots::BotLevel::Normal) return {};
    return std::string(" · ") + LEVEL_LABELS[static_cast<std::size_t>(level)];
}
inline constexpr platform::Vec2 WIDE_BUTTON{3.8f, 0.8f};
inline constexpr platform::Vec2 HALF_BUTTON{1.7f, 0.7f};
inline constexpr platform::Vec2 PAIR_BUTTON{1.4f, 0.7f};  // two beside a label, as wide as one
inline constexpr platform::Vec2 LEVEL_BUTTON{1.1f, 0.65f};  // four in a row on a card
inline constexpr float ICON_BUTTON = 0.75f;
inline constexpr float TITLE_HEIGHT = 0.36f;
inline constexpr float LABEL_HEIGHT = 0.3f;
inline constexpr float SMALL_LABEL_HEIGHT = 0.26f;
inline constexpr float CAPTION_HEIGHT = 0.24f;
inline constexpr float DIGITS_HEIGHT = 0.24f;  // the smallest: the figures of the dice charts
// From a corner of the view to the middle of the icon button standing in it.
inline constexpr platform::Vec2 CORNER_INSET{0.55f, 0.55f};

// For the screens' tweens: a repeat count that never ends, the axis out of the screen, and the
// scale a control rests at.
using platform::ENDLESS;
inline constexpr platform::Vec3 Z_AXIS{0.0f, 0.0f, 1.0f};
inline constexpr platform::Vec2 NORMAL_SCALE{1.0f, 1.0f};

// What the screens are built with: the scene, the canvas and its layout, the themed look, the
// sounds of the controls and the registry of named controls.
struct ScreenKit {
    platform::Scene& scene;
    platform::ObjectRef canvas;
    platform::UiLayout& layout;
    ThemeLook& look;
    AudioFX& audio;
    NamedControls& controls;
};

// A full-screen panel: an empty object at the canvas origin, the last child of the canvas so
// far, so it draws over (and takes taps before) the panels made before it.
platform::ObjectRef CreatePanel(const ScreenKit& kit, std::string name, bool shown);
// The first child of a modal panel: covers the whole view and swallows every tap that reaches
// it, so nothing below the panel can be tapped.
void AddDimmer(const ScreenKit& kit, platform::ObjectRef panel);
// An empty object that places its children.
platform::ObjectRef CreateHolder(const ScreenKit& kit, platform::ObjectRef parent, std::string name,
                                 platform::Vec2 at);
// A themed card, drawn in the aspect of its picture; taps on it go no further.
inline constexpr std::string_view CARD_PICTURE = "ui/panel";
inline constexpr platform::Vec2 CARD{4.8f, 3.0f};
// The colour-and-count card of computer mode: the levels' row below the counts.
inline constexpr std::string_view COMPUTER_CARD_PICTURE = "ui/panel_computer";
inline constexpr platform::Vec2 COMPUTER_CARD{4.8f, 4.0f};
inline constexpr std::string_view SETTINGS_CARD_PICTURE = "ui/panel_settings";
inline constexpr platform::Vec2 SETTINGS_CARD{4.8f, 4.7f};
inline constexpr std::string_view DICE_CARD_PICTURE = "ui/panel_dice";
inline constexpr platform::Vec2 DICE_CARD{4.8f, 5.8f};
platform::ObjectRef CreateCard(const ScreenKit& kit, platform::ObjectRef parent,
                               std::string_view picture, platform::Vec2 size, platform::Vec2 at);
platform::ObjectRef CreatePicture(const ScreenKit& kit, platform::ObjectRef parent,
                                  std::string name, std::string_view sprite, platform::Vec2 size,
                                  platform::Vec2 at);
platform::ObjectRef CreateThemedPicture(const ScreenKit& kit, platform::ObjectRef parent,
                                        std::string name, std::string_view sprite,
                                        platform::Vec2 size, platform::Vec2 at);

struct LabelStyle {
    float height = LABEL_HEIGHT;
    bool bold = false;
    bool onAccent = false;
};
platform::ObjectRef CreateLabel(const ScreenKit& kit, platform::ObjectRef parent, std::string name,
                                std::string text, platform::Vec2 at, LabelStyle style);
// The title or question of a card.
inline constexpr LabelStyle CARD_TITLE{.height = TITLE_HEIGHT, .bold = true, .onAccent = false};

// How a button or toggle looks: its base picture (themed or not), its size, and an optional
// themed icon and a label. With both, the icon sits at the left and the label beside it.
// Every picture is drawn in its own aspect.
struct ControlLook {
    std::string_view base = {};
    bool themed = true;
    platform::Vec2 size = WIDE_BUTTON;
    bool round = false;  // a circular click area instead of the rectangle
    std::string_view icon = {};
    std::string_view label = {};
    float labelHeight = LABEL_HEIGHT;
    bool onAccent = false;           // the label is white, on an accent base
    std::string_view selected = {};  // toggles: the themed picture shown over the base while on
};

// A button that plays the click sound when pressed, registered under `control` when named.
platform::Button& CreateButton(const ScreenKit& kit, platform::ObjectRef parent, std::string name,
                               const ControlLook& look, platform::Vec2 at, std::string control);
platform::Button& CreateIconButton(const ScreenKit& kit, platform::ObjectRef parent,
                                   std::string name, std::string_view icon, platform::Vec2 at,
                                   std::string control);
// A toggle that plays the selection tick whenever it is tapped, registered under `control`.
platform::Toggle& CreateToggle(const ScreenKit& kit, platform::ObjectRef parent, std::string name,
                               const ControlLook& look, platform::Vec2 at, std::string control);

// The looks of the usual buttons: wide and themed, with an optional icon at the left; wide on
// the accent colour, for the one action a panel is about.
ControlLook WideLook(std::string_view label, std::string_view icon = {});
ControlLook AccentLook(std::string_view label);

// The icon object of a control made above.
platform::ObjectRef IconOf(platform::ObjectRef control);

// A modal panel: the panel, its dimmer and its card of that size at `at`; `panel` is set to
// the panel, and the card returned.
platform::ObjectRef CreateModal(const ScreenKit& kit, std::string name, std::string_view picture,
                                platform::Vec2 card, platform::ObjectRef& panel,
                                platform::Vec2 at = {});
// The close button in the top right corner of a card of that size, hiding `panel`.
void AddClose(const ScreenKit& kit, platform::ObjectRef card, platform::Vec2 size, GameUI& ui,
              const platform::ObjectRef& panel);

}  // namespace ludo
