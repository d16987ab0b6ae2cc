#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/Resources.h"

namespace platform {

// Resources from a data folder on disk: "<root>/<path>.json", then "<root>/<path>.txt", for a
// path that IsResourcePath; any other path is not found.
class FolderResources final : public Resources {
public:
    explicit FolderResources(std::filesystem::path root);
    std::optional<std::string> LoadText(std::string_view path) const override;
    const std::filesystem::path& Root() const { return root_; }

private:
    std::filesystem::path root_;
};

}  // namespace platform
