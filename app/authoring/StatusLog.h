#pragma once

#include <string_view>

#include "platform/scene/ObjectRef.h"
#include "platform/services/Log.h"

namespace ludo {

// The debug log, with its last line also shown on a label of the scene, so that an author
// without a terminal sees what an operation said.
class StatusLog final : public platform::Log {
public:
    explicit StatusLog(platform::Log& log) : log_(log) {}

    platform::ObjectRef label;  // an object with a text renderer

    void Write(std::string_view line) override;
    // Shows a line without logging it: the scene's own notes.
    void Show(std::string_view line);

private:
    platform::Log& log_;
};

}  // namespace ludo
