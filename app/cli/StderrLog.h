#pragma once

#include <string_view>

#include "platform/services/Log.h"

namespace ludo::cli {

// The debug log on standard error, each line as it is written, for a program's --verbose.
class StderrLog final : public platform::Log {
public:
    void Write(std::string_view line) override;
};

}  // namespace ludo::cli
