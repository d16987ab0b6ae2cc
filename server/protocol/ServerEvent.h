#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/rules/MatchRecord.h"
#include "core/rules/PieceSet.h"
#include "server/protocol/ErrorCode.h"
#include "server/protocol/Protocol.h"
#include "server/protocol/ServerMessage.h"

namespace ludo::protocol {

// The messages a server sends, as a client reads them (see server/PROTOCOL.md); each struct
// is one "type".

struct Welcome {  // "welcome"
    std::string token;
    int version = OLDEST_PROTOCOL_VERSION;
    friend bool operator==(const Welcome&, const Welcome&) = default;
};
struct RoomEntered {  // "room": the room this connection took a seat in
    RoomView room;
    int seat = 0;
    friend bool operator==(const RoomEntered&, const RoomEntered&) = default;
};
struct SeatsChanged {  // "seats"
    std::vector<SeatView> seats;
    friend bool operator==(const SeatsChanged&, const SeatsChanged&) = default;
};
struct Started {  // "started"
    rules::MatchRecord record;
    std::vector<SeatView> seats;
    friend bool operator==(const Started&, const Started&) = default;
};
struct TurnStarted {  // "turn": the player to roll
    int player = 0;
    std::optional<double> seconds;  // none on a seat the computer plays
    friend bool operator==(const TurnStarted&, const TurnStarted&) = default;
};
struct Rolled {  // "rolled"
    int player = 0;
    int value = 0;
    bool redrawn = false;
    rules::PieceSet movable;        // the player's pieces the rules offer
    std::optional<double> seconds;  // a person chooses within them
    friend bool operator==(const Rolled&, const Rolled&) = default;
};
struct Moved {  // "moved"
    int player = 0;
    int piece = 0;
    int landing = 0;
    rules::PieceSet captured;
    friend bool operator==(const Moved&, const Moved&) = default;
};
struct Finished {  // "finished"
    int player = 0;
    int rank = 0;
    friend bool operator==(const Finished&, const Finished&) = default;
};
struct SeatAway {  // "away"
    int seat = 0;
    std::string reason;  // "timeouts" or "disconnected"
    friend bool operator==(const SeatAway&, const SeatAway&) = default;
};
struct Over {  // "over"
    std::vector<int> order;
    std::string seed;  // 64 hex digits
    friend bool operator==(const Over&, const Over&) = default;
};
struct MatchState {  // "state": the whole match, to a client that came back
    RoomView room;
    int seat = 0;
    rules::MatchRecord record;
    std::optional<TurnView> turn;
    friend bool operator==(const MatchState&, const MatchState&) = default;
};
struct RematchOffer {  // "rematch": Play again, asked by the person of seat `from`
    std::string code;  // of the new room
    int from = 0;
    friend bool operator==(const RematchOffer&, const RematchOffer&) = default;
};
struct Refused {  // "error"
    ErrorCode code = ErrorCode::Malformed;
    std::string message;
    friend bool operator==(const Refused&, const Refused&) = default;
};

using ServerEvent = std::variant<Welcome, RoomEntered, SeatsChanged, Started, TurnStarted, Rolled,
                                 Moved, Finished, SeatAway, Over, MatchState, RematchOffer,
                                 Refused>;

// Reads one message of a server, checked whole as far as a client relies on it: a JSON object
// of a known "type" with that type's members, each of its kind and range (players and pieces
// within a match of four, a die's face, a local index, a record the rules take); members a
// later server adds are let be. Otherwise the reason, in one line.
std::variant<ServerEvent, std::string> ReadServerEvent(std::string_view text);

// The event's "type".
std::string_view EventType(const ServerEvent& event);

// The text a server sends for `event`, by the server's own writers.
std::string ToJson(const ServerEvent& event);

}  // namespace ludo::protocol
