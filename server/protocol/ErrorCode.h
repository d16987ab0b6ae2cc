#pragma once

#include <string>
#include <string_view>

namespace ludo::protocol {

// Every way a server refuses a message, each with the word its error message carries.
enum class ErrorCode {
    Malformed,     // "malformed": not a JSON object with a string "type"
    UnknownType,   // "unknown-type"
    BadMember,     // "bad-member": a member missing, unknown, or of the wrong kind or range
    Version,       // "version": hello of another protocol version; the connection closes
    HelloFirst,    // "hello-first": anything before hello
    HelloTwice,    // "hello-twice"
    TokenUnknown,  // "token-unknown": no seat holds that token (any more)
    NoRoom,        // "no-room": no room has that code
    RoomFull,      // "room-full"
    Started,       // "started": the match has started; no one joins now
    InRoom,        // "in-room": this connection holds a seat already
    NotInRoom,     // "not-in-room"
    NotCreator,    // "not-creator": only the room's creator starts it
    SeatsOpen,     // "seats-open": a local room starts with every seat taken
    NotStarted,    // "not-started"
    Over,          // "over": the match has ended
    NotYourTurn,   // "not-your-turn"
    RollFirst,     // "roll-first": a move before the roll
    MoveFirst,     // "move-first": a roll while a move is due
    NotMovable,    // "not-movable": the rules do not offer that piece
    Away,          // "away": the computer plays this seat for the rest of the match
    TooManyRooms,  // "too-many-rooms": this address has as many open rooms as it may
    Flood,         // "flood": too many messages too fast; the connection closes
    Replaced,      // "replaced": the seat's token came back on another connection
    NotOver,       // "not-over": Play again before the match has ended
};

std::string_view ErrorName(ErrorCode code);

// Whether the server closes the connection after this error.
constexpr bool ClosesConnection(ErrorCode code) {
    return code == ErrorCode::Version || code == ErrorCode::Flood || code == ErrorCode::Replaced;
}

// A refusal: its code and a line saying why, in the words of the match.
struct ProtocolError {
    ErrorCode code = ErrorCode::Malformed;
    std::string message;
};

}  // namespace ludo::protocol
