#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "app/authoring/PositionFileStore.h"

namespace ludo {

// The position files of a data folder on disk, "<data>/PositionsData/<name>.json": the folder
// the game reads them from. Only the nine lookup names are files here; any other name is
// refused before a path is made of it.
class FolderPositionFiles final : public PositionFileStore {
public:
    explicit FolderPositionFiles(std::filesystem::path dataFolder);

    std::variant<std::string, PositionFileError> Read(std::string_view lookupName) const override;
    std::optional<PositionFileError> Write(std::string_view lookupName,
                                           std::string_view text) override;

private:
    std::filesystem::path FileOf(std::string_view lookupName) const;

    std::filesystem::path dataFolder_;
};

}  // namespace ludo
