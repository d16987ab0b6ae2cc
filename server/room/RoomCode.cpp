#include "server/room/RoomCode.h"

#include <array>
#include <cstdint>

#include "server/match/SecureRandom.h"
#include "server/protocol/Protocol.h"

namespace ludo::server {

std::string DrawRoomCode() {
    using protocol::CODE_ALPHABET;
    // A byte below the largest multiple of the alphabet's size maps evenly onto it.
    const auto size = static_cast<unsigned>(CODE_ALPHABET.size());
    const unsigned limit = 256 / size * size;
    std::string code;
    std::array<std::uint8_t, 16> bytes{};
    while (code.size() < protocol::CODE_LENGTH) {
        FillSecureRandom(bytes);
        for (const std::uint8_t byte : bytes)
            if (byte < limit && code.size() < protocol::CODE_LENGTH)
                code.push_back(CODE_ALPHABET[byte % size]);
    }
    return code;
}

}  // namespace ludo::server
