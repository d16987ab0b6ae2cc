// ludo-icons: draws the app icon (assets/icon/ludo.svg) into the PNGs of the web app's
// manifest and of the Android launcher, with the game's own rasteriser.

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "app/cli/GameFolder.h"
#include "app/cli/Output.h"
#include "app/cli/Program.h"
#include "platform/headless/MemoryLog.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "tools/AppIconArt.h"

namespace {

namespace cli = ludo::cli;
namespace fs = std::filesystem;

const cli::Program ICONS_PROGRAM = {
    .name = "ludo-icons",
    .summary = "Draws the app icon into the PNGs of the web app (web/) and of the Android\n"
               "launcher (android/mipmap-*/) under the folder given.",
    .failure = "no assets folder, the icon cannot be drawn, or a PNG cannot be written",
};

// A maskable icon is cut to a circle or a rounded square by the phone: the board stays inside
// the circle of 40 % of the side that every mask keeps, on the tile's colour to the edges.
constexpr float MASKABLE_SHARE = 0.62f;

struct IconFile {
    // Relative, because Draw joins it to the --out folder.
    const char* path;
    int side;
    bool maskable;
};

constexpr IconFile ICON_FILES[] = {
    {"web/icon-192.png", 192, false},
    {"web/icon-512.png", 512, false},
    {"web/icon-maskable-512.png", 512, true},
    {"android/mipmap-mdpi/ic_launcher.png", 48, false},
    {"android/mipmap-hdpi/ic_launcher.png", 72, false},
    {"android/mipmap-xhdpi/ic_launcher.png", 96, false},
    {"android/mipmap-xxhdpi/ic_launcher.png", 144, false},
    {"android/mipmap-xxxhdpi/ic_launcher.png", 192, false},
};

int Fail(const std::string& reason) { return cli::Fail(ICONS_PROGRAM, cli::EXIT_FAILED, reason); }

// Builds the scene once and renders it for each file in turn, changing only the sprite's size and
// the background. Stops at the first failure, so files written before it stay in place.
int Draw(const fs::path& out, const fs::path& assets) {
    platform::NullLog log;
    platform::Scene scene;
    platform::SceneObject& icon = *scene.Get(scene.Create("Icon"));
    platform::SpriteRenderer& renderer = icon.sprite.emplace();
    renderer.sprite = scene.LoadSprite("icon/ludo");
    for (const IconFile& file : ICON_FILES) {
        const float share = file.maskable ? MASKABLE_SHARE : 1.0f;
        renderer.size = {share, share};
        // For the other icons, alpha 0 leaves the background transparent.
        const platform::Color background =
            file.maskable ? ludo::ToColor(ludo::APP_ICON_TILE) : platform::Color{0, 0, 0, 0};
        // One renderer for each file, since the side is given at construction: 48 for mdpi, 192
        // for xxxhdpi.
        platform::OffscreenRenderer picture(file.side, file.side, assets, log);
        std::string png;
        // The order counts: || stops at the first failure, so nothing is drawn on a renderer that
        // reports an error and nothing is encoded after a failed drawing. Each case reports
        // picture.Error().
        if (!picture.Error().empty() || !picture.Draw(scene, {{0.0f, 0.0f}, 1.0f}, background) ||
            !picture.EncodePng(png))
            return Fail(picture.Error());
        const fs::path target = out / file.path;
        std::error_code error;
        // With the error_code overload a failure comes back as a value instead of an exception,
        // and a folder that already exists is no error.
        fs::create_directories(target.parent_path(), error);
        if (error) return Fail("cannot make " + target.parent_path().string() + ": " + error.message());
        if (const auto fault = cli::ReplaceFile(target, png)) return Fail(*fault);
    }
    return cli::EXIT_DONE;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path out;
    fs::path assets;
    // The options write into out and assets, so both are declared before the table and must
    // outlive its use in ReadCommandLine.
    const std::vector<cli::Option> table = {
        cli::Required(cli::Folder("--out", "where to write the PNGs", out)),
        cli::Folder("--assets",
                    "the folder holding the pictures (default:\n"
                    "found next to the program or above it)",
                    assets),
    };
    // A value means the program ends here with that status.
    if (const auto stop = cli::ReadCommandLine(ICONS_PROGRAM, table, argc, argv)) return *stop;
    // When --assets is not given, assets is still empty and the folder is searched for from the
    // program's path in argv[0].
    const auto found = cli::ResolveFolder("--assets", assets, "assets", argv[0]);
    if (const auto* none = std::get_if<cli::NoFolder>(&found)) return Fail(none->reason);
    return Draw(out, std::get<fs::path>(found));
}
