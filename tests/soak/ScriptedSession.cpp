/*
 * Runs script lines against a headless game whose two output streams write to memory, rewound
 * before each line.
 */
#include "tests/soak/ScriptedSession.h"

#include <algorithm>

namespace ludo::soak {

// Works only while bytes_ is declared before stream_: the memory must exist when fmemopen takes
// its address.
ScriptedSession::Buffer::Buffer()
    : bytes_(SIZE), stream_(fmemopen(bytes_.data(), bytes_.size(), "w")) {}

ScriptedSession::Buffer::~Buffer() { std::fclose(stream_); }

std::string ScriptedSession::Buffer::Text() const {
    std::fflush(stream_);
    // The position counts from the last rewind, so what an earlier, longer line left behind it is
    // not returned.
    const long written = std::ftell(stream_);
    if (written <= 0) return {};
    return std::string(bytes_.data(), std::min(static_cast<std::size_t>(written), SIZE));
}

ScriptedSession::ScriptedSession(const GameSetup& setup)
    : log_(out_.Stream()),
      capture_({}, "this run takes no screenshots", log_),
      game_(setup, log_),
      runner_(game_.Target(), log_, capture_, GameVocabulary(), out_.Stream(), err_.Stream()) {}

std::optional<int> ScriptedSession::Run(std::string_view line) {
    out_.Restart();
    err_.Restart();
    return runner_.RunLine(line);
}

nlohmann::json ScriptedSession::State() {
    return nlohmann::json::parse(game_.Target().StateLine());
}

}  // namespace ludo::soak
