#include "app/headless/FrameCapture.h"

#include <system_error>

#include "app/cli/Output.h"

namespace ludo {

namespace {

constexpr const char* PICTURE_EXTENSION = ".png";

}  // namespace

FrameCapture::FrameCapture(std::filesystem::path assets, std::string whyNoAssets,
                           platform::Log& log)
    : assets_(std::move(assets)), whyNoAssets_(std::move(whyNoAssets)), log_(log) {}

std::optional<std::string> FrameCapture::Save(const ScriptTarget& target,
                                              const std::filesystem::path& file, bool grey) {
    const std::string named = "cannot write " + file.string() + ": ";
    if (!file.string().ends_with(PICTURE_EXTENSION))
        return named + "its name does not end in " + PICTURE_EXTENSION;
    // The rename that replaces the file would put a picture in place of a device, a pipe or a
    // link, and of whatever a link leads to nothing.
    std::error_code error;
    const std::filesystem::file_type type = std::filesystem::symlink_status(file, error).type();
    if (type != std::filesystem::file_type::not_found &&
        type != std::filesystem::file_type::regular)
        return named + "it is not a plain file";
    if (assets_.empty()) return named + whyNoAssets_;
    if (!renderer_)
        renderer_ = std::make_unique<platform::OffscreenRenderer>(target.Width(), target.Height(),
                                                                  assets_, log_);
    std::string png;
    if (!renderer_->Error().empty() ||
        !renderer_->Draw(target.Scene(), target.View(), target.ClearColor()) ||
        !renderer_->EncodePng(png, grey))
        return named + renderer_->Error();
    return cli::ReplaceFile(file, png);
}

}  // namespace ludo
