#pragma once

#include <cstddef>
#include <string_view>

namespace ludo::protocol {

// The version a client names in its hello; a server speaks every one from the oldest up, and
// refuses the others. A change that an older client would misread raises it, and such a
// client gets none of it: version 2 adds Play again (`rematch`).
inline constexpr int PROTOCOL_VERSION = 2;
inline constexpr int OLDEST_PROTOCOL_VERSION = 1;
inline constexpr int REMATCH_VERSION = 2;

// The largest message a server reads; a longer one closes the connection (WebSocket close
// code 1009, message too big).
inline constexpr std::size_t MAX_MESSAGE_BYTES = 4096;

// A room code: this many characters of CODE_ALPHABET, which leaves out the look-alikes 0 and
// O, 1, I and L.
inline constexpr std::size_t CODE_LENGTH = 6;
inline constexpr std::string_view CODE_ALPHABET = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
// The text is a room code, in capitals.
constexpr bool IsRoomCode(std::string_view text) {
    return text.size() == CODE_LENGTH && text.find_first_not_of(CODE_ALPHABET) == text.npos;
}

// A name in hello: at most this many bytes, none of them a control character.
inline constexpr std::size_t MAX_NAME_BYTES = 24;

// The turn time a creator may ask for, in seconds.
inline constexpr double DEFAULT_TURN_SECONDS = 20.0;
inline constexpr double MIN_TURN_SECONDS = 0.1;
inline constexpr double MAX_TURN_SECONDS = 300.0;

}  // namespace ludo::protocol
