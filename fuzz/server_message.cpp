// The game's reader of the match server's messages. A message it takes must write out by the
// server's own writers and read back equal; a refusal is one line, whatever the server sent,
// since it goes to the game's log.

#include <cstddef>
#include <cstdint>
#include <variant>

#include "fuzz/FuzzCheck.h"
#include "server/protocol/ServerEvent.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ludo;
    const auto read = protocol::ReadServerEvent(fuzz::InputText(data, size));
    if (const auto* refusal = std::get_if<std::string>(&read)) {
        fuzz::Require(refusal->find_first_of("\r\n") == std::string::npos, "a refusal is one line");
        return 0;
    }
    const auto& event = std::get<protocol::ServerEvent>(read);
    const auto again = protocol::ReadServerEvent(protocol::ToJson(event));
    const auto* back = std::get_if<protocol::ServerEvent>(&again);
    fuzz::Require(back != nullptr, "a message read writes out as one that reads");
    fuzz::Require(back && *back == event, "a message reads back as it was written");
    return 0;
}
