#pragma once

#include <array>
#include <vector>

#include "core/GameTypes.h"
#include "platform/scene/Math.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Sprite.h"
#include "platform/widgets/Toggle.h"

namespace ludo {

// The look of the screens in the selected theme, beyond what the rules change: the pictures
// of panels, buttons and rows and the colours of texts, each registered with its bright and
// its dark form and swapped when a theme toggle turns on.
class ThemeLook {
public:
    // Registering shows the form of the current theme at once.
    void AddImage(platform::ObjectRef image, const platform::Sprite* bright,
                  const platform::Sprite* dark);
    void AddText(platform::ObjectRef label, platform::Color bright, platform::Color dark);

    // A theme toggle's report: the one turning on brings its theme.
    void OnThemeToggle(const platform::Toggle& toggle);
    void Apply(GameTheme theme);
    GameTheme Theme() const { return theme_; }

private:
    struct ThemedImage {
        platform::ObjectRef image;
        std::array<const platform::Sprite*, 2> sprites;  // by GameTheme
    };
    struct ThemedText {
        platform::ObjectRef label;
        std::array<platform::Color, 2> colors;
    };
    void Show(const ThemedImage& image) const;
    void Show(const ThemedText& text) const;

    GameTheme theme_ = GameTheme::Bright;
    std::vector<ThemedImage> images_;
    std::vector<ThemedText> texts_;
};

}  // namespace ludo
