#pragma once

#include <array>
#include <vector>

#include "core/GameTypes.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Sprite.h"
#include "platform/widgets/Toggle.h"

namespace ludo {

// The look of the screens in the selected theme, beyond what the rules change: the pictures
// of panels, buttons, icons and rows and the colours of texts (the palette's), swapped when a
// theme toggle turns on.
//
// Pictures come in pairs, a bright and a dark form. A registered image, or a registered sprite
// slot of another component (the sound buttons' on and off pictures), that holds either form
// of a pair takes the form of the new theme; so a picture another component changes later
// still follows the theme.
class ThemeLook {
public:
    void AddPair(const platform::Sprite* bright, const platform::Sprite* dark);
    // The pair, and the image that follows it; the image shows the current theme's form at once.
    void AddImage(platform::ObjectRef image, const platform::Sprite* bright,
                  const platform::Sprite* dark);
    // A sprite field that lives as long as this look.
    void AddSlot(const platform::Sprite*& slot);
    // A label written in the theme's text colour.
    void AddText(platform::ObjectRef label);

    // A theme toggle's report: the one turning on brings its theme.
    void OnThemeToggle(const platform::Toggle& toggle);
    void Apply(GameTheme theme);
    GameTheme Theme() const { return theme_; }

private:
    // The current theme's form of a registered picture; any other stays as it is.
    const platform::Sprite* InTheme(const platform::Sprite* picture) const;
    void Show(platform::ObjectRef image) const;
    void ShowText(platform::ObjectRef label) const;

    GameTheme theme_ = GameTheme::Bright;
    std::vector<std::array<const platform::Sprite*, 2>> pairs_;
    std::vector<platform::ObjectRef> images_;
    std::vector<const platform::Sprite**> slots_;
    std::vector<platform::ObjectRef> texts_;
};

}  // namespace ludo
