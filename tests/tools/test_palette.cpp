#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/Palette.h"
#include "tests/support/ShippedData.h"
#include "tools/ColorMath.h"

namespace ludo {
namespace {

// The files beside the program that write colours of their own, each colour with what it
// stands beside: they take theirs from the palette, and no other.
struct ColoredFile {
    std::string path;
    std::vector<std::string> expected;  // texts the file holds, each naming a colour
};

std::vector<ColoredFile> ColoredFiles() {
    const std::string light = Hex(BRIGHT_PALETTE.background);
    const std::string dark = Hex(DARK_PALETTE.background);
    const std::string page = Hex(PAGE_BACKGROUND);
    return {
        {"web/game/index.html",
         {"<meta name=\"theme-color\" content=\"" + light +
              "\" media=\"(prefers-color-scheme: light)\">",
          "<meta name=\"theme-color\" content=\"" + dark +
              "\" media=\"(prefers-color-scheme: dark)\">",
          "background: " + page + ";",
          // The page's one line of its own, on the dark theme's card.
          "background: " + Hex(DARK_PALETTE.ui.panel) + ";",
          "color: " + Hex(DARK_PALETTE.ui.text) + ";"}},
        {"web/game/manifest.webmanifest",
         {"\"background_color\": \"" + page + "\"", "\"theme_color\": \"" + light + "\""}},
        {"android/app/src/main/res/values/themes.xml",
         {"<color name=\"background\">" + light + "</color>"}},
    };
}

TEST(Palette, ThePagesAndTheLaunchersOwnFilesWriteThePalettesColoursAndNoOthers) {
    const std::regex hex("#[0-9A-Fa-f]{6}\\b");
    for (const ColoredFile& file : ColoredFiles()) {
        SCOPED_TRACE(file.path);
        const std::optional<std::string> text = testsupport::ReadShippedFile(file.path);
        ASSERT_TRUE(text) << "missing";
        std::set<std::string> named;
        for (const std::string& expected : file.expected) {
            EXPECT_NE(text->find(expected), std::string::npos) << expected;
            std::smatch color;
            ASSERT_TRUE(std::regex_search(expected, color, hex));
            named.insert(color.str());
        }
        for (std::sregex_iterator color(text->begin(), text->end(), hex), end; color != end;
             ++color)
            EXPECT_TRUE(named.contains(color->str())) << color->str() << " is no palette colour";
    }
}

}  // namespace
}  // namespace ludo
