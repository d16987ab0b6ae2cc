// The match server's reader of a client's messages. A message it takes must write out as the
// client's text and read back equal; a refusal is one line, whatever the client sent, since it
// goes to the server's log.

#include <cstddef>
#include <cstdint>
#include <variant>

#include "fuzz/FuzzCheck.h"
#include "server/protocol/ClientMessage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ludo;
    const auto read = protocol::ReadClientMessage(fuzz::InputText(data, size));
    if (const auto* refusal = std::get_if<protocol::ProtocolError>(&read)) {
        fuzz::Require(refusal->message.find_first_of("\r\n") == std::string::npos,
                      "a refusal is one line");
        return 0;
    }
    const auto& message = std::get<protocol::ClientMessage>(read);
    const auto again = protocol::ReadClientMessage(protocol::ToJson(message));
    const auto* back = std::get_if<protocol::ClientMessage>(&again);
    fuzz::Require(back != nullptr, "a message read writes out as one that reads");
    fuzz::Require(back && *back == message, "a message reads back as it was written");
    return 0;
}
