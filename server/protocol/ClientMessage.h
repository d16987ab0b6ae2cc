#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "server/protocol/ErrorCode.h"

namespace ludo::protocol {

// Who plays a room's seats: people only (every seat taken before the start), or people with
// the game's computer player on the seats left open.
enum class RoomMode { Local, Bot };
std::string_view ModeName(RoomMode mode);

// The first message of a connection: the protocol version, the player's name, and the token
// of a seat to take up again.
struct Hello {
    int version = 0;
    std::string name;
    std::optional<std::string> token;
};
// A new room of `players` seats; the creator sits at player 0 with `color`.
struct Create {
    int players = 4;
    RoomMode mode = RoomMode::Bot;
    int color = 0;  // a PlayerColor
    double turnSeconds = 0.0;
};
struct Join {
    std::string code;
};
struct Start {};
struct Roll {};
struct Move {
    int piece = 0;
};

using ClientMessage = std::variant<Hello, Create, Join, Start, Roll, Move>;

// Reads one message of a client, checked whole: a JSON object with a known "type" and exactly
// that type's members, each of its kind and range. A room code is read in capitals.
std::variant<ClientMessage, ProtocolError> ReadClientMessage(std::string_view text);

// The text a client sends for `message`.
std::string ToJson(const ClientMessage& message);

}  // namespace ludo::protocol
