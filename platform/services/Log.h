#pragma once

#include <string_view>

namespace platform {

// The debug log: plain lines, no levels.
class Log {
public:
    virtual ~Log() = default;
    virtual void Write(std::string_view line) = 0;
};

}  // namespace platform
