#include "ui/ThemeLook.h"

#include "platform/scene/SceneObject.h"
#include "ui/TogglePayloads.h"

namespace ludo {

void ThemeLook::AddImage(platform::ObjectRef image, const platform::Sprite* bright,
                         const platform::Sprite* dark) {
    Show(images_.emplace_back(ThemedImage{image, {bright, dark}}));
}

void ThemeLook::AddText(platform::ObjectRef label, platform::Color bright, platform::Color dark) {
    Show(texts_.emplace_back(ThemedText{label, {bright, dark}}));
}

void ThemeLook::OnThemeToggle(const platform::Toggle& toggle) {
    if (!toggle.IsOn()) return;
    if (const auto* payload = toggle.Owner()->GetComponent<GenericGameThemeToggle>())
        Apply(payload->gameTheme);
}

void ThemeLook::Apply(GameTheme theme) {
    if (theme != GameTheme::Bright && theme != GameTheme::Dark) return;
    theme_ = theme;
    for (const ThemedImage& image : images_) Show(image);
    for (const ThemedText& text : texts_) Show(text);
}

void ThemeLook::Show(const ThemedImage& image) const {
    if (platform::SceneObject* o = image.image.Get())
        o->sprite->sprite = image.sprites[static_cast<std::size_t>(theme_)];
}

void ThemeLook::Show(const ThemedText& text) const {
    if (platform::SceneObject* o = text.label.Get())
        o->text->color = text.colors[static_cast<std::size_t>(theme_)];
}

}  // namespace ludo
