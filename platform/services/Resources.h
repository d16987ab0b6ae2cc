#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Text shipped with the game, looked up by a path without extension ("PositionsData/01").
class Resources {
public:
    virtual ~Resources() = default;
    // The whole text, or nothing when there is no such resource.
    virtual std::optional<std::string> LoadText(std::string_view path) const = 0;
};

// Resources from a data folder on disk: "<root>/<path>.json", then "<root>/<path>.txt". Paths
// are relative names of letters, digits, '_', '-' and '/' only; anything else (an absolute path,
// "..", a dot) is not found, so a lookup cannot leave the folder.
class FolderResources final : public Resources {
public:
    explicit FolderResources(std::filesystem::path root);
    std::optional<std::string> LoadText(std::string_view path) const override;
    const std::filesystem::path& Root() const { return root_; }

private:
    std::filesystem::path root_;
};

}  // namespace platform
