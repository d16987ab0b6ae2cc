#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/GameLogic.h"
#include "net/OnlineMatch.h"
#include "net/ServerLink.h"
#include "platform/services/Log.h"
#include "server/protocol/ClientMessage.h"
#include "server/protocol/ServerEvent.h"
#include "server/protocol/ServerMessage.h"

namespace ludo::net {

// Where a session stands with the server.
enum class Connection { Offline, Connecting, Connected, Reconnecting, Closed };
std::string_view ConnectionName(Connection connection);

// The step the server waits for, and how long it waits for a person.
struct TurnDeadline {
    int player = 0;
    bool move = false;              // the move of a roll; else the roll
    std::optional<double> seconds;  // left now; none on a seat the computer plays
};

// The game's side of the protocol (server/PROTOCOL.md) over one link: the hello and its
// token, a room created or joined by its code and started, the room's seats, and its match
// (OnlineMatch) set up on the board when it starts and fed with the server's events. A
// connection lost while a room's match is on is made again with the token, backing off, and
// the match taken up from the server's `state`; a refusal of the server, a connection that
// cannot be made again, or a match the two sides disagree on is one log line, "Online: …".
// Everything runs on the game's thread: Receive takes what the link brought.
class OnlineSession final : private MatchChannel {
public:
    // A session gives up making its connection again this long after it was lost: the
    // server's own grace time for a seat.
    static constexpr double GIVE_UP_SECONDS = 60.0;

    // Sets the room's match up on the board as it starts, with `source` as GameLogic's
    // MatchSourceRef; false when the board cannot show it.
    using ShowMatch = std::function<bool(const protocol::RoomView& room, MatchSource& source)>;

    OnlineSession(ServerLink& link, std::string address, GameLogic& logic, platform::Log& log,
                  ShowMatch showMatch);

    // What the person here asks; the server answers each (RequestPending, Refusal). Asked
    // without a connection, the connection is made first.
    void Create(const protocol::Create& create);
    void Join(const std::string& code);
    void Start();
    // Play again, once the match is over: the server makes a room with the same seats (or
    // gives this game its seat in the one another person asked for), which comes as `room`.
    void PlayAgain();
    // Gives the room up (or the request under way) and closes the connection: the server
    // keeps the seat for its grace time, then lets the computer play it. A Play again asked of
    // this game is declined first.
    void Leave();
    bool RequestPending() const { return pending_; }
    // Why the last request was refused or could not be made; empty once it was granted.
    const std::string& Refusal() const { return refusal_; }

    // Acts on what the link brought since the last call.
    void Receive();
    // Everything the server sent is acted on, and what comes next is the server's to send
    // without a person's doing: the answer to a request, the connection made again, the start
    // of a Play again everyone said yes to, a step of the match that the computer makes
    // (OnlineMatch::WaitsOnServer). A step of a person
    // elsewhere is waited for as in the window, with the game's time going on.
    bool WaitsOnServer() const;
    // Headless pacing: while WaitsOnServer, waits up to `seconds` of real time for the server,
    // then takes what came. Once a wait saw nothing it waits no more until something comes.
    void HoldForServer(double seconds);
    // Waits up to `seconds` of real time for the answer to the pending request.
    void AwaitAnswer(double seconds);

    const std::string& Address() const { return address_; }
    Connection State() const { return connection_; }
    // Why the session closed (Connection::Closed), in words.
    const std::string& Error() const { return error_; }
    // The room this game has a seat in, as the server last showed it, and the seat.
    const std::optional<protocol::RoomView>& Room() const { return room_; }
    int Seat() const { return seat_; }
    // The room's dice seed, revealed at its match's end (64 hex digits); empty before.
    const std::string& RevealedSeed() const { return revealedSeed_; }
    // Another person's Play again after the match, until this game answers or leaves.
    const std::optional<protocol::RematchOffer>& Offer() const { return offer_; }
    // What the server waits for in the room's match now; none between matches.
    std::optional<TurnDeadline> Deadline() const;

private:
    using Clock = std::chrono::steady_clock;

    void Ask(const protocol::ClientMessage& request);
    void Send(const protocol::ClientMessage& message);
    void Connect();
    void OnArrival(const ServerLink::Arrival& arrival);
    void OnEvent(const protocol::ServerEvent& event);
    void OnRefused(const protocol::Refused& refused);
    void OnStarted();
    void OnState(const protocol::MatchState& state);
    void Awaits(int player, bool move, std::optional<double> seconds);
    void Lost(const std::string& why);
    // Closes for good, with the reason in the log.
    void Fail(const std::string& why);
    void LogSeats();

    void RequestRoll() override;
    void RequestMove(int piece) override;
    void Disagreed(const std::string& why) override;
    void Ended(const protocol::Over& over) override;
    void Cleared() override;

    ServerLink& link_;
    std::string address_;
    platform::Log& log_;
    ShowMatch showMatch_;
    OnlineMatch match_;
    Connection connection_ = Connection::Offline;
    std::string error_;
    std::optional<std::string> token_;
    std::optional<protocol::ClientMessage> unsent_;  // a request waiting for the welcome
    bool pending_ = false;
    std::string refusal_;
    bool serverCloses_ = false;  // the server said it ends the connection: no coming back
    std::optional<protocol::RoomView> room_;
    int seat_ = -1;
    std::string revealedSeed_;
    std::optional<protocol::RematchOffer> offer_;
    bool playingAgain_ = false;  // the room is this game's Play again: it starts by itself
    struct Awaited {
        int player = 0;
        bool move = false;
        std::optional<Clock::time_point> until;
    };
    std::optional<Awaited> awaited_;
    int attempts_ = 0;  // connections made again since the last one was lost
    Clock::time_point lostAt_;
    bool heldInVain_ = false;
    std::vector<ServerLink::Arrival> arrivals_;
};

}  // namespace ludo::net
