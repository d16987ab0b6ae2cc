/*
 * Rasterises the SVG pictures under assets/ui/ and checks their pixels and proportions against
 * what the screens rely on. One parameterised test reads a single pixel per probe, from a table of
 * fixed entries plus the swatches generated for the themes and seat colours. The two plain tests
 * walk the list from GenerateArtFiles() instead: the generator supplies the paths, and the file of
 * the same path under assets/ supplies the pixels. A picture added to the generator is therefore
 * measured without an edit here, but has its pixels probed only once it gets an entry in the
 * table.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/GameWords.h"
#include "core/Palette.h"
#include "tests/tools/RasterisedPicture.h"
#include "tools/GeneratedFiles.h"

namespace ludo {
namespace {

// The colours the screens' labels are drawn in are chosen against these panels.
constexpr Rgb BRIGHT_PANEL{0xFF, 0xFF, 0xFF};
constexpr Rgb DARK_PANEL{0x26, 0x2A, 0x33};

// Nothing demands an alpha of exactly 0, Color compares with the probe's own colour, and
// TranslucentBlack demands black with an alpha between two bounds.
enum class Shows { Nothing, Color, TranslucentBlack };

struct Probe {
    std::string picture;  // under assets/ui/, without ".svg"
    double x;             // share of the width, from the left
    double y;             // share of the height, from the top
    Shows shows;
    // Read only for Shows::Color; the default lets the other entries leave it out.
    Rgb color{};
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Probe;
// without it a failing parameter would be printed as raw bytes.
void PrintTo(const Probe& probe, std::ostream* out) {
    *out << probe.picture << " at (" << probe.x << ", " << probe.y << ")";
}

// Positions near an edge are written as a distance over the drawing's size: 3.5 / 90 is a share of
// 0.039, which lands on row 15 of a picture 400 pixels high. The swatch loop uses one index for
// both the colour's word and the colour itself, so the two tables have to keep the same order.
std::vector<Probe> Probes() {
    std::vector<Probe> probes{
        {"ring_bright", 0.5, 0.5, Shows::Nothing},
        {"ring_bright", 0.5, 3.5 / 90, Shows::Color, ACCENT},
        {"ring_square_dark", 0.5, 0.5, Shows::Nothing},
        {"ring_square_dark", 3.5 / 80, 0.5, Shows::Color, DARK_PALETTE.ui.selection},
        {"dim", 0.5, 0.5, Shows::TranslucentBlack},
        {"dim", 0.01, 0.99, Shows::TranslucentBlack},
        {"panel_bright", 0.5, 0.5, Shows::Color, BRIGHT_PANEL},
        {"panel_settings_bright", 0.5, 0.5, Shows::Color, BRIGHT_PANEL},
        {"panel_dark", 0.5, 0.5, Shows::Color, DARK_PANEL},
        {"panel_settings_dark", 0.5, 0.5, Shows::Color, DARK_PANEL},
        {"button_accent", 0.5, 0.4, Shows::Color, ACCENT},
        {"play_background", 0.5, 0.5, Shows::Color, WHITE},
        {"play_background", 0.03, 0.03, Shows::Nothing},
        // The play button: the burst ring, open in the middle, where the triangle is drawn over
        // it, pointing right.
        {"play_button", 0.5, 0.5, Shows::Nothing},
        {"play_button", 15.0 / 170, 0.5, Shows::Color, WHITE},
        {"play_arrow", 0.5, 0.5, Shows::Color, WHITE},
        {"play_arrow", 110.0 / 170, 0.5, Shows::Color, WHITE},
        {"play_arrow", 60.0 / 170, 60.0 / 170, Shows::Nothing},
        {"logo_plate", 0.5, 0.5, Shows::Color, {0x0E, 0x10, 0x15}},
        {"badge_background", 0.5, 0.5, Shows::Color, WHITE},
    };
    // A swatch shows the colour the screens draw its seat in, on its token beside the pawn, in
    // `PlayerColor` order.
    for (const auto& [theme, name] : THEME_WORDS.entries)
        for (int c = 0; c < 4; ++c)
            probes.push_back({std::string("swatch_") + name + "_" + COLOR_WORDS.entries[c].word,
                              27.0 / 90, 45.0 / 90, Shows::Color, ScreenColors(theme)[c]});
    return probes;
}

class UiPicturePixels : public ::testing::TestWithParam<Probe> {};

TEST_P(UiPicturePixels, ShowWhatTheScreensExpectWhereTheyExpectIt) {
    constexpr int PIXELS = 400;
    const Probe& probe = GetParam();
    // PIXELS is asked for both sides, yet a picture that is not square comes back with differing
    // sides, so the position below is taken from the surface's own w and h.
    const Surface picture = Rasterise("assets/ui/" + probe.picture + ".svg", PIXELS, PIXELS);
    ASSERT_TRUE(picture) << IMG_GetError();
    // The share is scaled by the last index, not the size, so that 1.0 would still fall inside the
    // picture. The cast rounds down: 0.5 of a width of 400 gives column 199.
    const Pixel pixel = At(*picture, static_cast<int>(probe.x * (picture->w - 1)),
                           static_cast<int>(probe.y * (picture->h - 1)));
    switch (probe.shows) {
        // There is no tolerance here, so such a probe has to sit clear of smoothed edges.
        case Shows::Nothing: EXPECT_EQ(pixel.a, 0) << Describe(pixel); break;
        case Shows::Color:
            EXPECT_TRUE(Near(pixel, probe.color))
                << Describe(pixel) << ", expected " << Hex(probe.color);
            break;
        case Shows::TranslucentBlack:
            EXPECT_EQ(pixel.r + pixel.g + pixel.b, 0) << Describe(pixel);
            // Alphas from 91 to 189 pass, roughly 36% to 74% opaque: the screen behind is darkened
            // but still seen.
            EXPECT_GT(pixel.a, 90) << Describe(pixel);
            EXPECT_LT(pixel.a, 190) << Describe(pixel);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(, UiPicturePixels, ::testing::ValuesIn(Probes()),
                         [](const ::testing::TestParamInfo<Probe>& info) {
                             // The index keeps the names unique where a picture is probed more
                             // than once, as in ring_bright_0 and ring_bright_1. GoogleTest
                             // refuses duplicates, and names with characters other than letters,
                             // digits and underscores.
                             return info.param.picture + "_" + std::to_string(info.index);
                         });

// Width : height of the pictures that are not square, as the screens show them.
const std::map<std::string, double> ASPECTS{
    {"panel", 4.8 / 3.0},
    {"panel_computer", 4.8 / 4.0},
    {"panel_settings", 4.8 / 4.7},
    {"panel_dice", 4.8 / 5.8},
    {"button_wide", 4.75},
    {"button_accent", 4.75},
    {"button_wide_selected", 4.75},
    {"button_half", 1.7 / 0.7},
    {"button_accent_half", 1.7 / 0.7},
    {"button_half_selected", 1.7 / 0.7},
    {"button_pair", 2.0},
    {"button_pair_selected", 2.0},
    {"button_level", 1.1 / 0.65},
    {"button_level_selected", 1.1 / 0.65},
    {"row", 5.9},
    {"logo_plate", 3.0},
};

// "ui/button_wide_dark.svg" -> "button_wide".
std::string KindOf(const std::string& path) {
    // Cuts three characters in front and four behind without looking at them, so the path must
    // start with "ui/" and end in a four-character extension. A name without a theme, such as
    // logo_plate, passes the loop below unchanged.
    std::string name = path.substr(3, path.size() - 3 - 4);
    for (const char* theme : {"_bright", "_dark"})
        if (name.ends_with(theme)) name.resize(name.size() - std::string(theme).size());
    return name;
}

TEST(UiPictures, KeepTheAspectTheScreensShowThemAt) {
    for (const GeneratedFile& file : GenerateArtFiles()) {
        // Has to come before KindOf, which takes the prefix for granted.
        if (!file.path.starts_with("ui/")) continue;
        const Surface picture = Rasterise("assets/" + file.path, 1000, 1000);
        ASSERT_TRUE(picture) << file.path;
        const auto found = ASPECTS.find(KindOf(file.path));
        // A picture missing from ASPECTS is expected to be square, so a new one of another shape
        // needs an entry there.
        const double aspect = found == ASPECTS.end() ? 1.0 : found->second;
        // The tolerance is relative: 0.02 for a square, 0.118 for the row at 5.9. At a width of
        // 1000 that row is about 169 pixels high, so rounding by one pixel shifts its aspect by
        // only 0.6%.
        EXPECT_NEAR(static_cast<double>(picture->w) / picture->h, aspect, 0.02 * aspect)
            << file.path;
    }
}

// The icons are drawn in the theme's text colour: they must stand out from its buttons and
// panels.
TEST(UiPictures, IconsReadOnTheirThemesButtonsAndPanels) {
    for (const auto& [theme, name] : THEME_WORDS.entries) {
        const UiStyle& style = PaletteOf(theme).ui;
        const std::string suffix = std::string("_") + name + ".svg";
        for (const GeneratedFile& file : GenerateArtFiles()) {
            if (!file.path.starts_with("ui/icon_") || !file.path.ends_with(suffix)) continue;
            const Surface picture = Rasterise("assets/" + file.path, 100, 100);
            ASSERT_TRUE(picture) << file.path;
            double sum = 0.0;
            int inked = 0;
            // Averages the lightness of the nearly opaque pixels only; the empty ground and the
            // faint edge pixels would otherwise blur the icon's own colour.
            for (int y = 0; y < picture->h; ++y)
                for (int x = 0; x < picture->w; ++x)
                    if (const Pixel p = At(*picture, x, y); p.a > 200) {
                        sum += Lightness(p.r, p.g, p.b);
                        ++inked;
                    }
            // Also keeps the division below from running with a count of zero.
            ASSERT_GT(inked, 0) << file.path;
            // The difference is taken without its sign, so light icons on dark grounds and dark
            // icons on light ones meet the same limit.
            for (const Rgb behind : {style.face, style.panel})
                EXPECT_GT(std::abs(sum / inked - Lightness(behind.r, behind.g, behind.b)), 0.5)
                    << file.path << " on " << Hex(behind);
        }
    }
}

}  // namespace
}  // namespace ludo
