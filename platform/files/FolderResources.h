#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/services/Resources.h"

namespace platform {

// Resources from a data folder: "<root>/<path>.json", then "<root>/<path>.txt", for a path
// that IsResourcePath; any other path is not found. Read through ReadWholeFile, so a relative
// root is a folder of the package's assets where the game is installed as one.
class FolderResources final : public Resources {
public:
    explicit FolderResources(std::filesystem::path root);
    std::variant<std::string, FileFault> Read(std::string_view path) const override;
    const std::filesystem::path& Root() const { return root_; }

private:
    std::filesystem::path root_;
};

}  // namespace platform
