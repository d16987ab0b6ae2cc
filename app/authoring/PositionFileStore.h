#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "board/PositionFiles.h"

namespace ludo {

// The position files of the data folder in use, by lookup name ("03"): the authoring tools
// read and write them through this, so a recorded yard is the one the game reads, and the
// tools never name a path of their own. Errors name the file and the fault.
class PositionFileStore {
public:
    virtual ~PositionFileStore() = default;

    // The whole text of the file.
    virtual std::variant<std::string, PositionFileError> Read(
        std::string_view lookupName) const = 0;
    // Replaces the file by `text`, atomically: a failed write leaves the old file whole.
    virtual std::optional<PositionFileError> Write(std::string_view lookupName,
                                                   std::string_view text) = 0;
};

}  // namespace ludo
