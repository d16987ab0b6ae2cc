#include "app/headless/FrameCapture.h"

#include "app/cli/Output.h"

namespace ludo {

FrameCapture::FrameCapture(std::filesystem::path assets, std::string whyNoAssets,
                           platform::Log& log)
    : assets_(std::move(assets)), whyNoAssets_(std::move(whyNoAssets)), log_(log) {}

std::optional<std::string> FrameCapture::Save(const ScriptTarget& target,
                                              const std::filesystem::path& file, bool grey) {
    const std::string named = "cannot write " + file.string() + ": ";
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
