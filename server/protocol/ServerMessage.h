#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/bots/BotLevel.h"
#include "core/rules/MatchRecord.h"
#include "core/rules/PieceSet.h"
#include "server/protocol/ClientMessage.h"
#include "server/protocol/ErrorCode.h"

namespace ludo::protocol {

// What plays a seat: nobody yet, the person who took it, the computer (a seat left open at
// the start), or the computer in place of a person who is away for the rest of the match. In
// a room made by Play again, a person of the last match is asked until they answer, and a
// seat declined waits for the start, which gives it to the computer.
enum class SeatKind { Open, Person, Computer, Away, Asked, Declined };
std::string_view SeatKindName(SeatKind kind);

// Where a room stands: seats being taken, the match on, or the match ended.
enum class RoomPhase { Waiting, Playing, Over };
std::string_view PhaseName(RoomPhase phase);

// A seat as every client sees it; seat i is player i of the match.
struct SeatView {
    int color = 0;  // a PlayerColor
    std::string name;
    SeatKind kind = SeatKind::Open;
    bool connected = false;
    friend bool operator==(const SeatView&, const SeatView&) = default;
};

// A room as every client sees it.
struct RoomView {
    std::string code;
    int players = 0;
    RoomMode mode = RoomMode::Bot;
    double turnSeconds = 0.0;
    std::string seedHash;  // SHA-256 of the room's seed, hex
    RoomPhase phase = RoomPhase::Waiting;
    std::vector<SeatView> seats;
    bots::BotLevel level = bots::BotLevel::Normal;  // of the computer seats
    friend bool operator==(const RoomView&, const RoomView&) = default;
};

// What the match waits for now: the roll of the player to move, or that player's choice of
// piece after the roll; with the seconds left before the computer acts for a person.
struct TurnView {
    int player = 0;
    bool awaitsMove = false;
    int value = 0;                  // the roll, when a move is awaited
    rules::PieceSet movable;        // the pieces it may move, when a move is awaited
    std::optional<double> seconds;  // none on a seat the computer plays
    friend bool operator==(const TurnView&, const TurnView&) = default;
};

// The texts a server sends, each one JSON object with its "type" (see server/PROTOCOL.md).
std::string WelcomeMessage(const std::string& token, int version);
std::string RoomMessage(const RoomView& room, int seat);
std::string SeatsMessage(std::span<const SeatView> seats);
std::string StartedMessage(const rules::MatchRecord& record, std::span<const SeatView> seats);
std::string TurnMessage(int player, std::optional<double> seconds);
std::string RolledMessage(int player, int value, bool redrawn, rules::PieceSet movable,
                          std::optional<double> seconds);
std::string MovedMessage(int player, int piece, int landing, rules::PieceSet captured);
std::string FinishedMessage(int player, int rank);
std::string AwayMessage(int seat, std::string_view reason);
std::string OverMessage(std::span<const int> order, const std::string& seed);
std::string StateMessage(const RoomView& room, int seat, const rules::MatchRecord& record,
                         const std::optional<TurnView>& turn);
// Play again: the new room's code, and the seat of the person who asked.
std::string RematchMessage(const std::string& code, int from);
std::string ErrorMessage(const ProtocolError& error);

}  // namespace ludo::protocol
