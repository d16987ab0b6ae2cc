/*
 * Keeps registered pictures and labels in step with one current theme. Registering an image,
 * sprite slot or label brings it into that theme at once, and a later theme change walks the three
 * lists again. Pictures are swapped by looking up what each place holds now.
 */
#include "ui/ThemeLook.h"

#include "core/Palette.h"
#include "platform/scene/SceneObject.h"
#include "ui/TogglePayloads.h"

namespace ludo {

void ThemeLook::AddPair(const platform::Sprite* bright, const platform::Sprite* dark) {
    pairs_.push_back({bright, dark});
}

void ThemeLook::AddImage(platform::ObjectRef image, const platform::Sprite* bright,
                         const platform::Sprite* dark) {
    // The pair goes in first: Show looks the image's picture up among the pairs and would leave it
    // unchanged otherwise.
    AddPair(bright, dark);
    images_.push_back(image);
    Show(image);
}

void ThemeLook::AddSlot(const platform::Sprite*& slot) {
    slots_.push_back(&slot);
    slot = InTheme(slot);
}

void ThemeLook::AddText(platform::ObjectRef label) {
    texts_.push_back(label);
    ShowText(label);
}

void ThemeLook::OnThemeToggle(const platform::Toggle& toggle) {
    if (!toggle.IsOn()) return;
    if (const auto* payload = toggle.Owner()->GetComponent<GenericGameThemeToggle>())
        Apply(payload->gameTheme);
}

void ThemeLook::Apply(GameTheme theme) {
    // The theme indexes the two-entry pairs, so no other value may reach theme_.
    if (theme != GameTheme::Bright && theme != GameTheme::Dark) return;
    theme_ = theme;
    for (const platform::ObjectRef image : images_) Show(image);
    for (const platform::Sprite** slot : slots_) *slot = InTheme(*slot);
    for (const platform::ObjectRef label : texts_) ShowText(label);
}

const platform::Sprite* ThemeLook::InTheme(const platform::Sprite* picture) const {
    // The first pair holding the picture in either form decides, so applying the same theme twice
    // changes nothing.
    for (const auto& pair : pairs_)
        if (picture == pair[0] || picture == pair[1]) return pair[static_cast<std::size_t>(theme_)];
    return picture;
}

void ThemeLook::Show(platform::ObjectRef image) const {
    if (platform::SceneObject* o = image.Get()) o->sprite->sprite = InTheme(o->sprite->sprite);
}

void ThemeLook::ShowText(platform::ObjectRef label) const {
    if (platform::SceneObject* o = label.Get()) o->text->color = ToColor(PaletteOf(theme_).ui.text);
}

}  // namespace ludo
