#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/headless/ScriptTarget.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/services/Log.h"

namespace ludo {

// Draws the current frame of a script's scene offscreen and writes it as a PNG, replacing the
// file atomically: only a name ending in .png, and only where no file is yet or a plain one. The renderer is made at the first capture, so a script without screenshots
// never starts one.
class FrameCapture {
public:
    // `assets` is the folder of the pictures, or empty with `whyNoAssets` saying why there is
    // none (then every capture fails with that reason).
    FrameCapture(std::filesystem::path assets, std::string whyNoAssets, platform::Log& log);

    // Nothing once written; otherwise why not, naming the file. `grey` writes every pixel as
    // its luminance.
    std::optional<std::string> Save(const ScriptTarget& target, const std::filesystem::path& file,
                                    bool grey = false);

private:
    std::filesystem::path assets_;
    std::string whyNoAssets_;
    platform::Log& log_;
    std::unique_ptr<platform::OffscreenRenderer> renderer_;
};

}  // namespace ludo
