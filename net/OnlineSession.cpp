/*
 * Speaks the protocol with the server: requests go out as JSON through the link, and what the link
 * brings back changes the session's state or feeds its match. Ask sends a request at once when
 * connected, else keeps it until there is a connection; the hello follows the link's opening, and
 * the server's welcome releases the kept request. Receive has to be called again and again, as
 * arrivals are acted on only there. A closed link leads to Lost, which tries again, or to Fail,
 * which ends the session with a reason. The match answers through the channel methods near the
 * end.
 */
#include "net/OnlineSession.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/GameWords.h"
#include "server/protocol/Protocol.h"

namespace ludo::net {

namespace {

// In the order of Connection, whose value ConnectionName uses as the index.
constexpr std::array<std::string_view, 5> CONNECTION_NAMES = {"offline", "connecting", "connected",
                                                              "reconnecting", "closed"};

// The first attempt after a loss comes at once; each later one waits twice as long, up to
// the longest.
constexpr double FIRST_RETRY_SECONDS = 0.25;
constexpr double LONGEST_RETRY_SECONDS = 4.0;

std::string SeatWords(const protocol::SeatView& seat, int index) {
    std::string words = std::string(COLOR_WORDS.WordOf(static_cast<PlayerColor>(seat.color))) +
                        " (seat " + std::to_string(index);
    if (seat.kind != protocol::SeatKind::Open) words += ", " + seat.name;
    return words + ", " + std::string(protocol::SeatKindName(seat.kind)) + ")";
}

std::chrono::steady_clock::time_point After(double seconds) {
    return std::chrono::steady_clock::now() +
           std::chrono::duration_cast<std::chrono::steady_clock::duration>(
               std::chrono::duration<double>(seconds));
}

}  // namespace

std::string_view ConnectionName(Connection connection) {
    return CONNECTION_NAMES[static_cast<std::size_t>(connection)];
}

OnlineSession::OnlineSession(ServerLink& link, std::string address, GameLogic& logic,
                             platform::Log& log, ShowMatch showMatch)
    : link_(link),
      address_(std::move(address)),
      log_(log),
      showMatch_(std::move(showMatch)),
      match_(logic, *this) {}

void OnlineSession::Create(const protocol::Create& create) { Ask(create); }

void OnlineSession::Join(const std::string& code) { Ask(protocol::Join{code}); }

void OnlineSession::Start() { Ask(protocol::Start{}); }

void OnlineSession::PlayAgain() {
    Ask(protocol::Rematch{true});
    playingAgain_ = true;
}

void OnlineSession::Ask(const protocol::ClientMessage& request) {
    pending_ = true;
    refusal_.clear();
    if (connection_ == Connection::Connected) return Send(request);
    // There is room for one request: a second one asked before the welcome replaces the first.
    // While a connection is already being made, the request just waits and no second attempt is
    // started.
    unsent_ = request;
    if (connection_ == Connection::Offline || connection_ == Connection::Closed) Connect();
}

void OnlineSession::Send(const protocol::ClientMessage& message) {
    link_.Send(protocol::ToJson(message));
}

void OnlineSession::Connect() {
    connection_ = Connection::Connecting;
    error_.clear();
    serverCloses_ = false;
    log_.Write("Online: connecting to " + address_);
    link_.Open(0.0);
}

void OnlineSession::Receive() {
    link_.Take(arrivals_);
    if (!arrivals_.empty()) heldInVain_ = false;
    for (const ServerLink::Arrival& arrival : arrivals_) OnArrival(arrival);
}

bool OnlineSession::WaitsOnServer() const {
    if (connection_ == Connection::Connecting || connection_ == Connection::Reconnecting)
        return true;
    if (connection_ != Connection::Connected) return false;
    if (pending_) return true;
    if (!room_) return false;
    // While a seat is Asked, a person still has to act, so the session must not report that it
    // waits on the server alone; a Declined seat counts the same.
    if (playingAgain_ && room_->phase == protocol::RoomPhase::Waiting)
        return std::none_of(room_->seats.begin(), room_->seats.end(), [](const auto& seat) {
            return seat.kind == protocol::SeatKind::Asked ||
                   seat.kind == protocol::SeatKind::Declined;
        });
    return match_.WaitsOnServer(room_->seats);
}

void OnlineSession::HoldForServer(double seconds) {
    // The step may come after other messages (a seat's news, the turn's deadline), each its
    // own arrival: hold on until the step itself is here.
    const Clock::time_point until = After(seconds);
    while (!heldInVain_ && WaitsOnServer()) {
        // The limit covers the whole hold, not each message: of 2 seconds, a message after 0.5
        // leaves 1.5 for the next wait.
        const double left = std::chrono::duration<double>(until - Clock::now()).count();
        if (left <= 0.0 || !link_.WaitForArrival(left)) {
            // Later calls return at once until Receive sees an arrival and clears this; otherwise
            // a silent server would cost the full time at every call.
            heldInVain_ = true;
            return;
        }
        Receive();
    }
}

// Unlike HoldForServer, this neither heeds nor sets heldInVain_. It returns the same way on an
// answer and on a timeout, so the caller has to look at RequestPending.
void OnlineSession::AwaitAnswer(double seconds) {
    const Clock::time_point until = After(seconds);
    while (pending_) {
        const double left = std::chrono::duration<double>(until - Clock::now()).count();
        if (left <= 0.0 || !link_.WaitForArrival(left)) break;
        Receive();
    }
}

std::optional<TurnDeadline> OnlineSession::Deadline() const {
    if (!awaited_) return std::nullopt;
    TurnDeadline deadline{awaited_->player, awaited_->move, std::nullopt};
    if (awaited_->until)
        deadline.seconds =
            std::max(0.0, std::chrono::duration<double>(*awaited_->until - Clock::now()).count());
    return deadline;
}

void OnlineSession::OnArrival(const ServerLink::Arrival& arrival) {
    switch (arrival.kind) {
        case ServerLink::Arrival::Kind::Opened:
            // token_ is empty until a welcome has given one; after a loss it goes along here, so
            // that the server can give the seat back.
            Send(protocol::Hello{protocol::PROTOCOL_VERSION, {}, token_});
            return;
        case ServerLink::Arrival::Kind::Closed:
            // A close that arrives after Leave or Fail must be ignored, or it would replace the
            // recorded reason or turn a session that was left into a failed one.
            if (connection_ == Connection::Offline || connection_ == Connection::Closed) return;
            // A room's match goes on without this game only after the grace time.
            if (token_ && room_ && room_->phase != protocol::RoomPhase::Over && !serverCloses_)
                return Lost(arrival.text);
            return Fail(connection_ == Connection::Connecting
                            ? "cannot reach the server at " + address_ + ": " + arrival.text
                            : "the connection to the server ended: " + arrival.text);
        case ServerLink::Arrival::Kind::Message: break;
    }
    std::variant<protocol::ServerEvent, std::string> read = protocol::ReadServerEvent(arrival.text);
    if (const auto* fault = std::get_if<std::string>(&read))
        return Fail("the server sent a message this game cannot read: " + *fault);
    OnEvent(std::get<protocol::ServerEvent>(read));
}

void OnlineSession::OnEvent(const protocol::ServerEvent& event) {
    if (const auto* welcome = std::get_if<protocol::Welcome>(&event)) {
        const bool back = connection_ == Connection::Reconnecting;
        connection_ = Connection::Connected;
        token_ = welcome->token;
        attempts_ = 0;
        if (back) log_.Write("Online: connected again");
        if (unsent_) {
            Send(*unsent_);
            unsent_.reset();
        }
        return;
    }
    if (const auto* entered = std::get_if<protocol::RoomEntered>(&event)) {
        // Play again: the last match gives way to the new room.
        match_.End();
        awaited_.reset();
        revealedSeed_.clear();
        offer_.reset();
        room_ = entered->room;
        seat_ = entered->seat;
        pending_ = false;
        log_.Write("Online: room " + room_->code + " of " + std::to_string(room_->players) +
                   " seats (" + std::string(protocol::ModeName(room_->mode)) + "), this game on " +
                   SeatWords(room_->seats[seat_], seat_));
        return;
    }
    if (const auto* seats = std::get_if<protocol::SeatsChanged>(&event)) {
        // A list of another length is ignored, so seat_ and the other seat numbers stay valid
        // indexes into room_->seats.
        if (!room_ || seats->seats.size() != room_->seats.size()) return;
        room_->seats = seats->seats;
        return LogSeats();
    }
    if (const auto* started = std::get_if<protocol::Started>(&event)) {
        if (!room_) return Fail("the server started a match of no room of this game's");
        room_->seats = started->seats;
        room_->phase = protocol::RoomPhase::Playing;
        pending_ = false;
        playingAgain_ = false;
        return OnStarted();
    }
    if (const auto* turn = std::get_if<protocol::TurnStarted>(&event)) {
        Awaits(turn->player, false, turn->seconds);
    } else if (const auto* rolled = std::get_if<protocol::Rolled>(&event)) {
        if (rolled->movable.Empty())
            awaited_.reset();
        else
            Awaits(rolled->player, true, rolled->seconds);
    } else if (std::holds_alternative<protocol::Moved>(event)) {
        // The turn or the end follows.
        awaited_.reset();
    } else if (const auto* away = std::get_if<protocol::SeatAway>(&event)) {
        if (!room_ || away->seat >= room_->players) return;
        protocol::SeatView& seat = room_->seats[static_cast<std::size_t>(away->seat)];
        seat.kind = protocol::SeatKind::Away;
        log_.Write("Online: the computer plays " + SeatWords(seat, away->seat) + " from now on (" +
                   away->reason + ")");
        // Returns without Push: OnlineMatch has no step that this event fits, and Pump would
        // report it as a disagreement.
        return match_.SeatAway(away->seat);
    } else if (std::holds_alternative<protocol::Over>(event)) {
        awaited_.reset();
        // From here on a closed connection is not made again: OnArrival calls Lost only for a
        // phase other than Over.
        if (room_) room_->phase = protocol::RoomPhase::Over;
    } else if (const auto* offer = std::get_if<protocol::RematchOffer>(&event)) {
        offer_ = *offer;
        const bool known = room_ && offer->from < room_->players;
        log_.Write("Online: " +
                   (known ? room_->seats[static_cast<std::size_t>(offer->from)].name
                          : "seat " + std::to_string(offer->from)) +
                   " asks to play again in room " + offer->code);
        return;
    } else if (const auto* state = std::get_if<protocol::MatchState>(&event)) {
        return OnState(*state);
    } else if (const auto* refused = std::get_if<protocol::Refused>(&event)) {
        return OnRefused(*refused);
    }
    // TurnStarted, Rolled, Moved and Over come here after the deadline above was brought up to
    // date. That deadline follows the server at once, while the match may show the same event
    // later.
    match_.Push(event);
}

void OnlineSession::OnRefused(const protocol::Refused& refused) {
    const std::string words =
        std::string(protocol::ErrorName(refused.code)) + " (" + refused.message + ")";
    // Set first, so that the close that follows goes to Fail and not to Lost.
    if (protocol::ClosesConnection(refused.code)) serverCloses_ = true;
    // Coming back with the token, a refusal is the seat's end.
    if (connection_ == Connection::Reconnecting ||
        refused.code == protocol::ErrorCode::TokenUnknown)
        return Fail("the server does not give this game its seat back: " + words);
    log_.Write("Online: the server refused: " + words);
    // Rolls and moves are sent without setting pending_, so with no other request open, a refused
    // one ends here with its log line.
    if (!pending_) return;
    pending_ = false;
    unsent_.reset();
    refusal_ = words;
}

void OnlineSession::OnStarted() {
    log_.Write("Online: the match starts");
    // Begin comes before the board is set up, as GameLogic may announce its first step during
    // showMatch_. If the board cannot show the match, End gives GameLogic its own keeper back.
    match_.Begin(seat_);
    if (showMatch_(*room_, match_)) return;
    match_.End();
    Fail("the match cannot be shown here");
}

void OnlineSession::OnState(const protocol::MatchState& state) {
    room_ = state.room;
    seat_ = state.seat;
    log_.Write("Online: back on " + SeatWords(room_->seats[seat_], seat_) + " of room " +
               room_->code);
    if (state.turn)
        Awaits(state.turn->player, state.turn->awaitsMove, state.turn->seconds);
    else
        awaited_.reset();
    if (room_->phase != protocol::RoomPhase::Playing) return;
    // The start came while this game was away: the match is set up, then taken up.
    if (!match_.Running()) OnStarted();
    // If OnStarted has just failed, the match is not running and Push drops the state.
    match_.Push(state);
}

void OnlineSession::Awaits(int player, bool move, std::optional<double> seconds) {
    awaited_ = Awaited{player, move, std::nullopt};
    if (seconds)
        awaited_->until = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(*seconds));
}

void OnlineSession::Lost(const std::string& why) {
    const Clock::time_point now = Clock::now();
    // Failed attempts come back here in state Reconnecting and must leave lostAt_ alone, since the
    // 60 seconds count from the first loss.
    if (connection_ != Connection::Reconnecting) {
        lostAt_ = now;
        attempts_ = 0;
        log_.Write("Online: the connection was lost (" + why + "); connecting again");
    }
    if (std::chrono::duration<double>(now - lostAt_).count() > GIVE_UP_SECONDS)
        return Fail("the server cannot be reached again: " + why);
    connection_ = Connection::Reconnecting;
    // The delays run 0, 0.25, 0.5, 1, 2 and 4 seconds and stay at 4 after that: the seventh would
    // be 8 without the limit.
    const double delay =
        attempts_ == 0
            ? 0.0
            : std::min(LONGEST_RETRY_SECONDS, FIRST_RETRY_SECONDS * std::pow(2.0, attempts_ - 1));
    ++attempts_;
    link_.Open(delay);
}

void OnlineSession::Fail(const std::string& why) {
    // Closed is set before the link is shut, so that a close arriving for it later is ignored by
    // OnArrival. The room and seat are kept until Leave clears them.
    connection_ = Connection::Closed;
    error_ = why;
    log_.Write("Online: " + why);
    link_.Close();
    match_.Stop();
    awaited_.reset();
    unsent_.reset();
    // A request still open counts as refused for the same reason; otherwise AwaitAnswer would go
    // on waiting for it.
    if (pending_) {
        pending_ = false;
        refusal_ = why;
    }
}

void OnlineSession::LogSeats() {
    std::string line = "Online: seats";
    for (std::size_t i = 0; i < room_->seats.size(); ++i)
        line += (i == 0 ? " " : ", ") + SeatWords(room_->seats[i], static_cast<int>(i));
    log_.Write(line);
}

// Sent directly and not through Ask, as the answer comes as an event of the match. If the
// connection is lost meanwhile, OnlineMatch::OnState repeats the request once the server's state
// shows the same step still open.
void OnlineSession::RequestRoll() { Send(protocol::Roll{}); }

void OnlineSession::RequestMove(int piece) { Send(protocol::Move{piece}); }

void OnlineSession::Disagreed(const std::string& why) {
    Fail("this game and the server disagree: " + why + "; the match cannot go on");
}

// Called when OnlineMatch applies the end, which can be later than its arrival, so the seed does
// not appear before the board gets there.
void OnlineSession::Ended(const protocol::Over& over) {
    revealedSeed_ = over.seed;
    log_.Write(
        "Online: the match is over; its dice came from the seed " + over.seed +
        (room_ ? ", whose SHA-256 " + room_->seedHash + " was shown at the start" : std::string()));
}

// Leaving the match leaves the room.
void OnlineSession::Cleared() { Leave(); }

void OnlineSession::Leave() {
    if (connection_ == Connection::Offline) return;
    // The decline has to go out before link_.Close below, and it is sent only on a connection that
    // has had its welcome.
    if (offer_ && connection_ == Connection::Connected) {
        Send(protocol::Rematch{false});
        log_.Write("Online: declined to play again in room " + offer_->code);
    }
    offer_.reset();
    playingAgain_ = false;
    link_.Close();
    if (room_) log_.Write("Online: left room " + room_->code);
    error_.clear();
    refusal_.clear();
    unsent_.reset();
    revealedSeed_.clear();
    connection_ = Connection::Offline;
    // With the token gone, the next hello does not ask for the old seat.
    token_.reset();
    room_.reset();
    seat_ = -1;
    awaited_.reset();
    pending_ = false;
}

}  // namespace ludo::net
