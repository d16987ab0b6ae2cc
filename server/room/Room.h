#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/services/Log.h"
#include "server/match/RoomMatch.h"
#include "server/match/RoomSeed.h"
#include "server/protocol/ErrorCode.h"
#include "server/protocol/ServerMessage.h"
#include "server/room/RoomClock.h"
#include "server/room/RoomSettings.h"
#include "server/room/SeatLink.h"

namespace ludo::server {

// One room: its seats, the match it owns, and the clocks that act for people who do not.
// Every request is checked against the seats and the rules before it changes anything, and
// every change goes out to every connected seat. Not thread-safe: its host serialises calls.
class Room {
public:
    Room(std::string code, std::string address, RoomSettings settings,
         const RoutesByPlayers& routes, RoomTiming timing, platform::Log& log,
         RoomSeed seed = RoomSeed::Draw());

    // A room as its journal keeps it (RoomJournal.cpp); the reason it cannot be taken up
    // instead. A last line cut short, by a kill while it was written, is left out.
    static std::variant<std::unique_ptr<Room>, std::string> Restore(std::string_view journal,
                                                                    const RoutesByPlayers& routes,
                                                                    RoomTime now, RoomTiming timing,
                                                                    platform::Log& log);

    const std::string& Code() const { return code_; }
    const std::string& Address() const { return address_; }
    const RoomSettings& Settings() const { return settings_; }
    protocol::RoomPhase Phase() const { return phase_; }
    // A room not started whose every person has gone.
    bool IsAbandoned() const { return abandoned_; }
    // The log of the match: its seed (the server's own; the seats get it in the game-over
    // message), every turn so far, and the finishing order once over.
    protocol::RoomLog Log() const;

    // A person takes the first open seat, before the start; the room's message goes to them and
    // the seats to everyone else.
    std::variant<int, protocol::ProtocolError> TakeSeat(const std::string& name,
                                                        const std::string& tokenHash,
                                                        std::shared_ptr<SeatLink> link,
                                                        RoomTime now);
    // The hashes of the seats' tokens.
    std::vector<std::string> TokenHashes() const;
    // The seat whose token hashes to `tokenHash`, if a person holds it.
    std::optional<int> SeatOfToken(const std::string& tokenHash) const;
    // Why the person of `seat` cannot take it up again, if they cannot.
    std::optional<protocol::ProtocolError> ReconnectRefusal(int seat) const;
    // The person of `seat` back on `link`, which ReconnectRefusal allows: the whole state goes
    // to them, and a connection the seat still had is dropped.
    void Reconnect(int seat, std::shared_ptr<SeatLink> link, RoomTime now);
    // The seat's connection has closed (only if `link` is still the seat's).
    void Disconnect(int seat, const SeatLink* link, RoomTime now);

    std::optional<protocol::ProtocolError> Start(int seat, RoomTime now);

    // Play again. In the room over: the new room's code, once the first yes made it; the
    // seats to ask in it (a person's name and token hash, or the computer as it was); and the
    // new room told to every person who can be asked, but `from`.
    const std::string& RematchCode() const { return rematchCode_; }
    struct Invitee {
        bool computer = false;
        std::string name;
        std::string tokenHash;
    };
    std::vector<Invitee> Invitees() const;
    void OfferRematch(const std::string& code, int from);
    // In the new room, before anyone answered: the seats of the last match.
    void Invite(const std::vector<Invitee>& invitees);
    // The answer of the person asked whose token hashes to `tokenHash`: yes takes the seat
    // (the room's message to them, the seats to everyone else) and starts the match once
    // nobody is asked or has declined; no leaves the seat to the computer at the start. The
    // seat answered for.
    std::variant<int, protocol::ProtocolError> Answer(const std::string& tokenHash, bool accept,
                                                      std::shared_ptr<SeatLink> link,
                                                      RoomTime now);
    std::optional<protocol::ProtocolError> Roll(int seat, RoomTime now);
    std::optional<protocol::ProtocolError> Move(int seat, int piece, RoomTime now);

    // Acts on every deadline due by `now`: a roll or move the timer makes for a person, a
    // computer's turn, a person away after the grace time.
    void Tick(RoomTime now);
    std::optional<RoomTime> NextDeadline() const;

    // The lines of the room's journal made since the last call, each one JSON object: the room
    // (first: its settings and seed), its seats (the kinds, names, tokens' hashes, timeouts, and
    // the phase) whenever they change, and every turn at its end with the record after it.
    // Appended to what came before, they are all a restart needs.
    std::vector<std::string> TakeJournal();
    // Sends the messages the calls since the last one made. Its host writes the room's file
    // first, so a client sees a turn's end only once the file holds it.
    void SendQueued();

private:
    struct Seat {
        protocol::SeatKind kind = protocol::SeatKind::Open;
        std::string name;
        std::string tokenHash;
        std::shared_ptr<SeatLink> link;
        std::optional<RoomTime> disconnectedAt;
        int timedOutTurns = 0;  // in a row
    };

    Room(std::string code, std::string address, RoomSettings settings,
         const RoutesByPlayers& routes, RoomTiming timing, platform::Log& log, const RoomSeed& seed,
         bool restored);

    protocol::RoomView View() const;
    std::vector<protocol::SeatView> SeatViews() const;
    std::optional<protocol::TurnView> AwaitedTurn(RoomTime now) const;
    void Broadcast(const std::string& message, const SeatLink* except = nullptr);
    void SendTo(const std::shared_ptr<SeatLink>& link, const std::string& message);
    void SendSeats();
    void Note(const std::string& event);

    bool IsPlayedByPerson(int seat) const;
    bool AnyoneWatching() const;
    std::optional<protocol::ProtocolError> CheckTurn(int seat) const;
    void BeginTurn(RoomTime now);
    void DoRoll(RoomTime now);
    void DoMove(int piece, RoomTime now);
    // The piece the computer moves for `player`, who is to move: at the room's level on a seat
    // left open, by the game's one rule for a person it stands in for.
    int ComputerChoice(int player);
    void EndTurn(int player, RoomTime now);
    void ActForTurn(RoomTime now);
    void SetAway(int seat, std::string_view reason, RoomTime now);
    void Finish();

    std::string code_;
    std::string address_;  // of the creator; counted against its rooms
    RoomSettings settings_;
    RoomTiming timing_;
    platform::Log& log_;
    RoomSeed seed_;
    RoomMatch match_;
    std::vector<Seat> seats_;
    protocol::RoomPhase phase_ = protocol::RoomPhase::Waiting;
    std::optional<RoomTime> turnDeadline_;  // the person's roll or move, or the computer's
    bool timedOutThisTurn_ = false;
    void JournalRoom();
    void JournalSeats();
    void JournalTurn();

    std::string rematchCode_;
    std::vector<std::string> journal_;
    bool abandoned_ = false;
    std::vector<std::pair<std::shared_ptr<SeatLink>, std::shared_ptr<const std::string>>> outbox_;
};

}  // namespace ludo::server
