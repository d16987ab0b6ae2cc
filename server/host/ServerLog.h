#pragma once

#include <mutex>
#include <string_view>

#include "platform/services/Log.h"

namespace ludo::server {

// The server's log on standard output: one line per event, written whole and flushed, from
// any thread.
class ServerLog final : public platform::Log {
public:
    void Write(std::string_view line) override;

private:
    std::mutex mutex_;
};

}  // namespace ludo::server
