/*
 * Builds the panels, cards, pictures, labels, buttons and toggles that screens are put together
 * from, each as a scene object under a given parent. Buttons and toggles share CreateControl,
 * which turns a ControlLook into a picture with a click area and optional children named
 * "Selected", "Icon" and "Label"; other functions find those children by name. Themed pictures and
 * ordinary texts are registered with ThemeLook as they are made, and controls given a name with
 * NamedControls. Creation order matters, since later children draw over earlier ones.
 */
#include "ui/screens/ScreenParts.h"

#include <memory>
#include <utility>

#include "board/SpriteObject.h"
#include "core/Palette.h"
#include "platform/scene/SceneObject.h"

namespace ludo {

namespace {

constexpr float ICON_SHARE = 0.6f;  // of the control's height
constexpr float CLOSE_INSET = 0.45f;  // from the card's corner to the close button's middle

// Plays the selection tick on every tap of its toggle, whether or not the tap changes it, so
// a choice that resets others still sounds once.
class SelectionTick final : public platform::Component {
public:
    explicit SelectionTick(AudioFX& audio) : audio_(audio) {}
    void OnClick() override { audio_.ToggleSelectionChange(); }
    // The map of copied objects is not needed: the tick refers to no scene object, and the copy
    // shares the same AudioFX.
    std::unique_ptr<platform::Component> Clone(const platform::RefMap&) const override {
        return std::make_unique<SelectionTick>(audio_);
    }

private:
    // Not owned; the sounds must outlive every toggle that carries a tick.
    AudioFX& audio_;
};

// Corners in order round the edge, centred on the object's origin: a size of 3.8 by 0.8 starts at
// (-1.9, -0.4).
std::vector<platform::Vec2> Rectangle(platform::Vec2 size) {
    const float x = 0.5f * size.x;
    const float y = 0.5f * size.y;
    return {{-x, -y}, {x, -y}, {x, y}, {-x, y}};
}

// Replaces any click area the object had. A round one takes its radius from the width alone, so it
// fits only a picture as wide as it is high.
void SetClickArea(platform::SceneObject& object, platform::Vec2 size, bool round) {
    platform::ClickArea& area = object.clickArea.emplace();
    if (round) {
        area.shape = platform::ClickArea::Shape::Circle;
        area.radius = 0.5f * size.x;
    } else {
        area.shape = platform::ClickArea::Shape::Polygon;
        area.points = Rectangle(size);
    }
}

// The base picture with its click area, then the selected picture, the icon and the label.
platform::ObjectRef CreateControl(const ScreenKit& kit, platform::ObjectRef parent,
                                  std::string name, const ControlLook& look, platform::Vec2 at) {
    platform::ObjectRef root =
        look.themed ? CreateThemedPicture(kit, parent, std::move(name), look.base, look.size, at)
                    : CreatePicture(kit, parent, std::move(name), look.base, look.size, at);
    SetClickArea(*root, look.size, look.round);
    // Made before the icon and label so that it does not cover them, and inactive so that a
    // control starts out unselected.
    if (!look.selected.empty())
        CreateThemedPicture(kit, root, "Selected", look.selected, look.size, {})
            ->SetActive(false);

    const float iconSize = ICON_SHARE * look.size.y;
    const bool both = !look.icon.empty() && !look.label.empty();
    // Side by side, the icon takes a square at the left end and the label centres in the rest.
    const float iconX = both ? 0.5f * (look.size.y - look.size.x) : 0.0f;
    // For a button 3.8 by 0.8 the icon's square runs from -1.9 to -1.1, its middle at -1.5; the
    // label centres in the remaining -1.1 to 1.9, at 0.4. An icon or label alone stays at 0.
    const float labelX = both ? 0.5f * look.size.y : 0.0f;
    if (!look.icon.empty())
        CreateThemedPicture(kit, root, "Icon", look.icon, {iconSize, iconSize}, {iconX, 0.0f});
    if (!look.label.empty())
        CreateLabel(kit, root, "Label", std::string(look.label), {labelX, 0.0f},
                    {.height = look.labelHeight, .bold = true, .onAccent = look.onAccent});
    return root;
}

}  // namespace

platform::ObjectRef CreatePanel(const ScreenKit& kit, std::string name, bool shown) {
    platform::ObjectRef panel = kit.scene.Create(std::move(name), kit.canvas);
    panel->SetActive(shown);
    return panel;
}

void AddDimmer(const ScreenKit& kit, platform::ObjectRef panel) {
    // The size is only a start, as Stretch fits the picture to the view.
    platform::ObjectRef dimmer = CreatePicture(kit, panel, "Dim", "ui/dim", {1.0f, 1.0f}, {});
    kit.layout.Stretch(dimmer);
}

platform::ObjectRef CreateHolder(const ScreenKit& kit, platform::ObjectRef parent, std::string name,
                                 platform::Vec2 at) {
    platform::ObjectRef object = kit.scene.Create(std::move(name), parent);
    object->localPosition = {at.x, at.y, 0.0f};
    return object;
}

platform::ObjectRef CreateCard(const ScreenKit& kit, platform::ObjectRef parent,
                               std::string_view picture, platform::Vec2 size, platform::Vec2 at) {
    platform::ObjectRef card = CreateThemedPicture(kit, parent, "Card", picture, size, at);
    SetClickArea(*card, size, false);
    return card;
}

platform::ObjectRef CreatePicture(const ScreenKit& kit, platform::ObjectRef parent,
                                  std::string name, std::string_view sprite, platform::Vec2 size,
                                  platform::Vec2 at) {
    platform::ObjectRef picture =
        CreateSpriteObject(kit.scene, parent, std::move(name), {sprite, DrawLayer::UI, 0, size});
    picture->localPosition = {at.x, at.y, 0.0f};
    return picture;
}

// Takes the name without its ending: "ui/row" needs both "ui/row_bright" and "ui/row_dark" to
// exist. The picture starts bright, and the pair is handed to ThemeLook to swap.
platform::ObjectRef CreateThemedPicture(const ScreenKit& kit, platform::ObjectRef parent,
                                        std::string name, std::string_view sprite,
                                        platform::Vec2 size, platform::Vec2 at) {
    const std::string base(sprite);
    platform::ObjectRef picture =
        CreatePicture(kit, parent, std::move(name), base + "_bright", size, at);
    kit.look.AddImage(picture, picture->sprite->sprite, kit.scene.LoadSprite(base + "_dark"));
    return picture;
}

platform::ObjectRef CreateLabel(const ScreenKit& kit, platform::ObjectRef parent, std::string name,
                                std::string text, platform::Vec2 at, LabelStyle style) {
    platform::ObjectRef label = CreateHolder(kit, parent, std::move(name), at);
    platform::TextRenderer& renderer = label->text.emplace();
    renderer.text = std::move(text);
    renderer.fontSize = style.height;
    renderer.bold = style.bold;
    renderer.sortingLayer = DrawLayer::UI;
    // A label on an accent keeps one fixed colour and is not registered, so a change of theme
    // leaves it alone; the others get their colour through ThemeLook.
    if (style.onAccent)
        renderer.color = ToColor(TEXT_ON_ACCENT);
    else
        kit.look.AddText(label);
    return label;
}

platform::Button& CreateButton(const ScreenKit& kit, platform::ObjectRef parent, std::string name,
                               const ControlLook& look, platform::Vec2 at, std::string control) {
    platform::ObjectRef root = CreateControl(kit, parent, std::move(name), look, at);
    platform::Button& button = root->AddComponent<platform::Button>();
    // Captures the AudioFX itself rather than the kit, which may be gone once the screens are
    // built. Callers add their own listeners to the button returned, after this one.
    button.AddListener([&audio = kit.audio] { audio.ButtonClicked(); });
    if (!control.empty()) kit.controls.Add(std::move(control), root);
    return button;
}

platform::Button& CreateIconButton(const ScreenKit& kit, platform::ObjectRef parent,
                                   std::string name, std::string_view icon, platform::Vec2 at,
                                   std::string control) {
    return CreateButton(kit, parent, std::move(name),
                        {.base = "ui/button_round",
                         .size = {ICON_BUTTON, ICON_BUTTON},
                         .round = true,
                         .icon = icon},
                        at, std::move(control));
}

platform::Toggle& CreateToggle(const ScreenKit& kit, platform::ObjectRef parent, std::string name,
                               const ControlLook& look, platform::Vec2 at, std::string control) {
    platform::ObjectRef root = CreateControl(kit, parent, std::move(name), look, at);
    root->AddComponent<SelectionTick>(kit.audio);
    platform::Toggle& toggle = root->AddComponent<platform::Toggle>();
    // The look must name a selected picture, since CreateControl otherwise makes no such child for
    // the toggle to show.
    toggle.graphic = root->Find("Selected");
    if (!control.empty()) kit.controls.Add(std::move(control), root);
    return toggle;
}

// The look keeps views of the texts, not copies, so they must live until the control is created.
// The size stays at the default WIDE_BUTTON unless the caller changes it.
ControlLook WideLook(std::string_view label, std::string_view icon) {
    ControlLook look;
    look.base = "ui/button_wide";
    look.icon = icon;
    look.label = label;
    return look;
}

ControlLook AccentLook(std::string_view label) {
    ControlLook look;
    look.base = "ui/button_accent";
    // The accent base is a single picture used under its plain name, without bright and dark
    // forms.
    look.themed = false;
    look.label = label;
    look.onAccent = true;
    return look;
}

platform::ObjectRef IconOf(platform::ObjectRef control) { return control->Find("Icon"); }

platform::ObjectRef CreateModal(const ScreenKit& kit, std::string name, std::string_view picture,
                                platform::Vec2 card, platform::ObjectRef& panel,
                                platform::Vec2 at) {
    // The caller's reference is set before anything else is built, and the panel starts hidden.
    // The dimmer has to precede the card, or it would be drawn over it.
    panel = CreatePanel(kit, std::move(name), false);
    AddDimmer(kit, panel);
    return CreateCard(kit, panel, picture, card, at);
}

void AddClose(const ScreenKit& kit, platform::ObjectRef card, platform::Vec2 size, GameUI& ui,
              const platform::ObjectRef& panel) {
    // On a card 4.8 by 4.7 this gives (1.95, 1.9), leaving 0.075 between the button's edge and the
    // card's.
    const platform::Vec2 at{0.5f * size.x - CLOSE_INSET, 0.5f * size.y - CLOSE_INSET};
    platform::Button& close = CreateIconButton(kit, card, "Close", "ui/icon_close", at, "close");
    // Holds the caller's variable by reference, not a copy of it, so pass a field that lives as
    // long as the button, such as one of GameUI's panels, and not a local or a temporary.
    close.AddListener([&ui, &panel] { ui.HideScreen(panel); });
}

}  // namespace ludo
