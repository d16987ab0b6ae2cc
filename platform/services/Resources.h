#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "platform/services/FileFault.h"

namespace platform {

// Text shipped with the game, looked up by a path without extension ("PositionsData/01").
class Resources {
public:
    virtual ~Resources() = default;
    // The whole text, or why it cannot be had (FileFault::Kind::NotFound when there is no such
    // resource).
    virtual std::variant<std::string, FileFault> Read(std::string_view path) const = 0;
};

// A resource path: names of ASCII letters, digits, '_' and '-' joined by single '/'. Anything
// else (an absolute path, "..", a dot, an empty name) is no resource, so a lookup cannot leave
// the data folder, whatever the backend.
bool IsResourcePath(std::string_view path);

}  // namespace platform
