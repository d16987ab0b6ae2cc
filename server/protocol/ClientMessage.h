#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/bots/BotLevel.h"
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
    friend bool operator==(const Hello&, const Hello&) = default;
};
// A new room of `players` seats; the creator sits at player 0 with `color`. The seats left
// open at the start are computer players of `level`.
struct Create {
    int players = 4;
    RoomMode mode = RoomMode::Bot;
    int color = 0;  // a PlayerColor
    double turnSeconds = 0.0;
    bots::BotLevel level = bots::BotLevel::Normal;
    friend bool operator==(const Create&, const Create&) = default;
};
struct Join {
    std::string code;
    friend bool operator==(const Join&, const Join&) = default;
};
struct Start {
    friend bool operator==(const Start&, const Start&) = default;
};
struct Roll {
    friend bool operator==(const Roll&, const Roll&) = default;
};
struct Move {
    int piece = 0;
    friend bool operator==(const Move&, const Move&) = default;
};

// Play again after the match, or not: the first yes makes a new room with the same seats, each
// other person is asked, and an answer takes (or gives up) one's own seat in it.
struct Rematch {
    bool accept = true;
    friend bool operator==(const Rematch&, const Rematch&) = default;
};

using ClientMessage = std::variant<Hello, Create, Join, Start, Roll, Move, Rematch>;

// Reads one message of a client, checked whole: a JSON object with a known "type" and exactly
// that type's members, each of its kind and range. A room code is read in capitals.
std::variant<ClientMessage, ProtocolError> ReadClientMessage(std::string_view text);

// The text a client sends for `message`.
std::string ToJson(const ClientMessage& message);

}  // namespace ludo::protocol
