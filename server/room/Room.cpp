/*
 * Runs one room from its first seat taken to the end of its match. Requests come in with the
 * current time, are refused with a ProtocolError or change the state, and queue their messages in
 * outbox_ until SendQueued hands them to the links. A turn goes round through DoRoll, DoMove,
 * EndTurn and BeginTurn, whether a person asked for it or Tick found its deadline past. No clock
 * is read here: the caller learns from NextDeadline when to call Tick, and collects the journal
 * with TakeJournal.
 */
#include "server/room/Room.h"

#include <algorithm>

#include "board/Seats.h"

namespace ludo::server {

namespace {

using protocol::ErrorCode;
using protocol::ProtocolError;
using protocol::RoomPhase;
using protocol::SeatKind;

// Seats count from 0 in the code and from 1 in texts: seat 0 is "seat 1".
std::string SeatName(int seat) { return "seat " + std::to_string(seat + 1); }

// A seat a person holds by its token: not one still open, asked or declined.
bool HeldByToken(SeatKind kind) {
    // Computer is listed too, so a seat handed to the computer must have its hash cleared, as
    // Start and Invite do, or the old token would still find it.
    return kind == SeatKind::Person || kind == SeatKind::Away || kind == SeatKind::Computer;
}

}  // namespace

// A new room: the private constructor does the work and, as the room is not restored, also records
// its creation.
Room::Room(std::string code, std::string address, RoomSettings settings,
           const RoutesByPlayers& routes, RoomTiming timing, platform::Log& log, RoomSeed seed)
    : Room(std::move(code), std::move(address), settings, routes, timing, log, seed, false) {}

// `routes` is indexed by the player count itself, so a room of four reads routes[4].
Room::Room(std::string code, std::string address, RoomSettings settings,
           const RoutesByPlayers& routes, RoomTiming timing, platform::Log& log,
           const RoomSeed& seed, bool restored)
    : code_(std::move(code)),
      address_(std::move(address)),
      settings_(settings),
      timing_(timing),
      log_(log),
      seed_(seed),
      match_(routes[static_cast<std::size_t>(settings.players)], seed, settings.players,
             settings.level),
      seats_(static_cast<std::size_t>(settings.players)) {
    // A restored room stops here, so its creation is not journaled and noted a second time.
    if (restored) return;
    JournalRoom();
    Note("created by " + address_ + " (" + std::to_string(settings_.players) + " players, " +
         std::string(protocol::ModeName(settings_.mode)) + ", seed hash " + seed_.HashHex() + ")");
}

// Carries the seed itself even while the match is on, unlike View, which gives only its hash. The
// order is filled in once the match is over.
protocol::RoomLog Room::Log() const {
    protocol::RoomLog log;
    log.code = code_;
    log.players = settings_.players;
    log.seed = seed_.Hex();
    log.seedHash = seed_.HashHex();
    log.turns.assign(match_.Turns().begin(), match_.Turns().end());
    if (match_.IsOver()) log.order = match_.Order();
    return log;
}

// The values are matched to RoomView's members by position, so a change of order there must be
// followed here.
protocol::RoomView Room::View() const {
    return {code_,  settings_.players, settings_.mode, settings_.turnSeconds, seed_.HashHex(),
            phase_, SeatViews(),       settings_.level};
}

std::vector<protocol::SeatView> Room::SeatViews() const {
    // Four colors at most, one for each seat by index, so a room cannot have more than four seats.
    const std::array<int, 4> colors = PlayerColors(settings_.color, settings_.players);
    std::vector<protocol::SeatView> views;
    for (std::size_t i = 0; i < seats_.size(); ++i)
        views.push_back({colors[i], seats_[i].name, seats_[i].kind, seats_[i].link != nullptr});
    return views;
}

// The turn as a returning client needs it; nothing outside the playing phase. The value and the
// pieces are copied in either case, and awaitsMove says whether they count.
std::optional<protocol::TurnView> Room::AwaitedTurn(RoomTime now) const {
    if (phase_ != RoomPhase::Playing) return std::nullopt;
    protocol::TurnView turn;
    turn.player = match_.Record().turn;
    turn.awaitsMove = match_.AwaitsMove();
    turn.value = match_.Value();
    turn.movable = match_.Movable();
    // Only a person sees a countdown. It stops at 0: a deadline passed 2 seconds ago, before Tick
    // has acted on it, gives 0 and not -2.
    if (IsPlayedByPerson(turn.player) && turnDeadline_)
        turn.seconds = std::max(0.0, SecondsBetween(now, *turnDeadline_));
    return turn;
}

// Queues one shared copy of the text for every connected seat but `except`. The queue holds the
// link as well, so the message still has its target if the seat lets go of it before SendQueued.
void Room::Broadcast(const std::string& message, const SeatLink* except) {
    const auto shared = std::make_shared<const std::string>(message);
    for (const Seat& seat : seats_)
        if (seat.link && seat.link.get() != except) outbox_.emplace_back(seat.link, shared);
}

void Room::SendTo(const std::shared_ptr<SeatLink>& link, const std::string& message) {
    outbox_.emplace_back(link, std::make_shared<const std::string>(message));
}

// Sends in the order queued, which keeps a client's messages in the order of the events.
void Room::SendQueued() {
    for (auto& [link, message] : outbox_) link->Send(std::move(message));
    outbox_.clear();
}

void Room::SendSeats() { Broadcast(protocol::SeatsMessage(SeatViews())); }

void Room::Note(const std::string& event) { log_.Write("room " + code_ + ": " + event); }

// Gives the first open seat. The newcomer gets the whole room with its seat number, and the others
// only the new list of seats.
std::variant<int, ProtocolError> Room::TakeSeat(const std::string& name,
                                                const std::string& tokenHash,
                                                std::shared_ptr<SeatLink> link, RoomTime now) {
    (void)now;
    if (abandoned_) return ProtocolError{ErrorCode::NoRoom, "room " + code_ + " has closed"};
    if (phase_ != RoomPhase::Waiting)
        return ProtocolError{ErrorCode::Started, "the match in room " + code_ + " has started"};
    const auto open = std::find_if(seats_.begin(), seats_.end(),
                                   [](const Seat& seat) { return seat.kind == SeatKind::Open; });
    if (open == seats_.end())
        return ProtocolError{ErrorCode::RoomFull, "every seat of room " + code_ + " is taken"};
    const int seat = static_cast<int>(open - seats_.begin());
    open->kind = SeatKind::Person;
    // A person without a name is called after the seat: index 1 becomes "Player 2".
    open->name = name.empty() ? "Player " + std::to_string(seat + 1) : name;
    open->tokenHash = tokenHash;
    // The seat is complete before View is called below, so the newcomer's message already shows it
    // as taken and connected.
    open->link = link;
    JournalSeats();
    Note(open->name + " took " + SeatName(seat));
    SendTo(link, protocol::RoomMessage(View(), seat));
    Broadcast(protocol::SeatsMessage(SeatViews()), link.get());
    return seat;
}

std::vector<std::string> Room::TokenHashes() const {
    std::vector<std::string> hashes;
    for (const Seat& seat : seats_)
        if (!seat.tokenHash.empty() && HeldByToken(seat.kind)) hashes.push_back(seat.tokenHash);
    return hashes;
}

std::optional<int> Room::SeatOfToken(const std::string& tokenHash) const {
    for (std::size_t i = 0; i < seats_.size(); ++i)
        if (HeldByToken(seats_[i].kind) && seats_[i].tokenHash == tokenHash)
            return static_cast<int>(i);
    return std::nullopt;
}

// To be asked before Reconnect, which makes no such checks itself. A seat in a waiting room may be
// taken up again just as in a running match.
std::optional<ProtocolError> Room::ReconnectRefusal(int seatIndex) const {
    if (phase_ == RoomPhase::Over)
        return ProtocolError{ErrorCode::Over, "the match in room " + code_ + " is over"};
    if (seats_[static_cast<std::size_t>(seatIndex)].kind == SeatKind::Away)
        return ProtocolError{ErrorCode::Away, "the computer plays " + SeatName(seatIndex) +
                                                  " for the rest of the match"};
    return std::nullopt;
}

// Puts a new connection on a seat and sends it the whole state, enough to go on without the
// messages it missed.
void Room::Reconnect(int seatIndex, std::shared_ptr<SeatLink> link, RoomTime now) {
    Seat& seat = seats_[static_cast<std::size_t>(seatIndex)];
    // The older connection is dropped at once, not through outbox_. Its later Disconnect finds
    // another link on the seat and changes nothing.
    if (seat.link)
        seat.link->Drop(std::make_shared<const std::string>(protocol::ErrorMessage(
            {ErrorCode::Replaced, SeatName(seatIndex) + " was taken up on another connection"})));
    seat.link = link;
    // Ends the period of grace; otherwise Tick would still count from the old disconnection at the
    // next one missed.
    seat.disconnectedAt.reset();
    Note(seat.name + " back on " + SeatName(seatIndex));
    SendTo(link, protocol::StateMessage(View(), seatIndex, match_.Record(), AwaitedTurn(now)));
    Broadcast(protocol::SeatsMessage(SeatViews()), link.get());
}

void Room::Disconnect(int seatIndex, const SeatLink* link, RoomTime now) {
    Seat& seat = seats_[static_cast<std::size_t>(seatIndex)];
    // Only the connection now on the seat can free it. A late report from one that Reconnect
    // replaced must not cut off its successor.
    if (seat.link.get() != link || link == nullptr) return;
    seat.link.reset();
    // Starts the period of grace that Tick measures. An Away seat has none, as the computer
    // already plays it.
    if (seat.kind == SeatKind::Person) seat.disconnectedAt = now;
    if (phase_ == RoomPhase::Over) return;
    Note(seat.name + " disconnected from " + SeatName(seatIndex));
    SendSeats();
}

std::optional<ProtocolError> Room::Start(int seat, RoomTime now) {
    if (phase_ == RoomPhase::Over)
        return ProtocolError{ErrorCode::Over, "the match in room " + code_ + " is over"};
    if (phase_ != RoomPhase::Waiting)
        return ProtocolError{ErrorCode::Started, "the match in room " + code_ + " has started"};
    // The creator is whoever holds the first person's seat. If the person of seat 0 leaves while
    // the room waits, the person of seat 1 may start the match. With no person at all the search
    // gives the seat count, which equals no seat.
    const auto creator = std::find_if(seats_.begin(), seats_.end(),
                                      [](const Seat& s) { return s.kind == SeatKind::Person; });
    if (creator - seats_.begin() != seat)
        return ProtocolError{ErrorCode::NotCreator, "only the room's creator starts the match"};
    const auto open = std::count_if(seats_.begin(), seats_.end(),
                                    [](const Seat& s) { return s.kind == SeatKind::Open; });
    // Only open seats count here; in a rematch, asked and declined seats do not hold up a local
    // room.
    if (settings_.mode == protocol::RoomMode::Local && open > 0)
        return ProtocolError{ErrorCode::SeatsOpen, std::to_string(open) +
                                                       " seats are open; a local room starts "
                                                       "with every seat taken"};
    // Those asked to play again who have not come play as the computer, as open seats do.
    for (Seat& s : seats_)
        if (s.kind == SeatKind::Open || s.kind == SeatKind::Asked ||
            s.kind == SeatKind::Declined) {
            // Without this, the token of someone who was asked but never came would hold a seat
            // the computer plays, as HeldByToken accepts that kind.
            s.tokenHash.clear();
            s.kind = SeatKind::Computer;
            s.name = "Computer";
        }
    phase_ = RoomPhase::Playing;
    JournalSeats();
    Note("started");
    Broadcast(protocol::StartedMessage(match_.Record(), SeatViews()));
    // Comes after the "started" message, so clients know the record and the seats before the first
    // "turn".
    BeginTurn(now);
    return std::nullopt;
}

// One entry for each seat, in seat order. A person who was away counts as a person and is asked
// again; only seats of kind Computer stay with the computer.
std::vector<Room::Invitee> Room::Invitees() const {
    std::vector<Invitee> invitees;
    for (const Seat& seat : seats_)
        invitees.push_back({seat.kind == SeatKind::Computer, seat.name, seat.tokenHash});
    return invitees;
}

void Room::OfferRematch(const std::string& code, int from) {
    rematchCode_ = code;
    Note(seats_[static_cast<std::size_t>(from)].name + " asks to play again in room " + code);
    const auto offer = std::make_shared<const std::string>(protocol::RematchMessage(code, from));
    // The offer goes past the person who asked, and past links that do not hear rematches.
    for (std::size_t i = 0; i < seats_.size(); ++i)
        if (seats_[i].link && static_cast<int>(i) != from && seats_[i].link->HearsRematch())
            outbox_.emplace_back(seats_[i].link, offer);
}

// Fills the new room seat by seat from the last one's Invitees. An asked seat keeps the person's
// hash, by which Answer recognizes them.
void Room::Invite(const std::vector<Invitee>& invitees) {
    for (std::size_t i = 0; i < seats_.size() && i < invitees.size(); ++i) {
        Seat& seat = seats_[i];
        seat.kind = invitees[i].computer ? SeatKind::Computer : SeatKind::Asked;
        seat.name = invitees[i].name;
        seat.tokenHash = invitees[i].computer ? std::string() : invitees[i].tokenHash;
    }
    JournalSeats();
    Note("asks the players of the last match to play again");
}

// Looks only among seats still Asked, so an answer is final: after declining, the same token finds
// nothing here.
std::variant<int, ProtocolError> Room::Answer(const std::string& tokenHash, bool accept,
                                              std::shared_ptr<SeatLink> link, RoomTime now) {
    if (phase_ != RoomPhase::Waiting)
        return ProtocolError{ErrorCode::Started, "the match in room " + code_ + " has started"};
    const auto asked = std::find_if(seats_.begin(), seats_.end(), [&](const Seat& seat) {
        return seat.kind == SeatKind::Asked && seat.tokenHash == tokenHash;
    });
    if (asked == seats_.end())
        return ProtocolError{ErrorCode::NoRoom, "room " + code_ + " asks this connection nothing"};
    const int seat = static_cast<int>(asked - seats_.begin());
    if (!accept) {
        asked->kind = SeatKind::Declined;
        JournalSeats();
        Note(asked->name + " declines " + SeatName(seat));
        SendSeats();
        return seat;
    }
    asked->kind = SeatKind::Person;
    asked->link = link;
    JournalSeats();
    Note(asked->name + " plays again on " + SeatName(seat));
    SendTo(link, protocol::RoomMessage(View(), seat));
    Broadcast(protocol::SeatsMessage(SeatViews()), link.get());
    // The match starts by itself once nobody is left to answer. A declined seat holds that back:
    // with two persons in and one declined, the room waits for the creator to call Start.
    const bool everyoneAnswered = std::none_of(seats_.begin(), seats_.end(), [](const Seat& s) {
        return s.kind == SeatKind::Asked || s.kind == SeatKind::Declined;
    });
    if (everyoneAnswered) {
        // Always finds someone, as the seat that just accepted is a person's. Passing that seat
        // satisfies Start's check for the creator.
        const auto creator = std::find_if(seats_.begin(), seats_.end(),
                                          [](const Seat& s) { return s.kind == SeatKind::Person; });
        Start(static_cast<int>(creator - seats_.begin()), now);
    }
    return seat;
}

// False for Away as well as Computer: the computer acts for both.
bool Room::IsPlayedByPerson(int seat) const {
    return seats_[static_cast<std::size_t>(seat)].kind == SeatKind::Person;
}

// A person who is away after timeouts may still be connected, and counts as watching.
bool Room::AnyoneWatching() const {
    return std::any_of(seats_.begin(), seats_.end(),
                       [](const Seat& seat) { return seat.link != nullptr; });
}

// The checks Roll and Move share. The phase comes first, as whose turn it is matters only while
// the match is on.
std::optional<ProtocolError> Room::CheckTurn(int seat) const {
    if (phase_ == RoomPhase::Waiting)
        return ProtocolError{ErrorCode::NotStarted, "the match has not started"};
    if (phase_ == RoomPhase::Over) return ProtocolError{ErrorCode::Over, "the match is over"};
    if (!IsPlayedByPerson(seat))
        return ProtocolError{ErrorCode::Away,
                             "the computer plays " + SeatName(seat) + " for the rest of the match"};
    if (match_.Record().turn != seat)
        return ProtocolError{ErrorCode::NotYourTurn,
                             "it is player " + std::to_string(match_.Record().turn) + "'s turn"};
    return std::nullopt;
}

std::optional<ProtocolError> Room::Roll(int seat, RoomTime now) {
    if (auto fault = CheckTurn(seat)) return fault;
    // A roll that waits for a choice of piece cannot be replaced by a second roll.
    if (match_.AwaitsMove())
        return ProtocolError{ErrorCode::MoveFirst,
                             "the " + std::to_string(match_.Value()) + " rolled awaits a move"};
    DoRoll(now);
    return std::nullopt;
}

std::optional<ProtocolError> Room::Move(int seat, int piece, RoomTime now) {
    if (auto fault = CheckTurn(seat)) return fault;
    if (!match_.AwaitsMove()) return ProtocolError{ErrorCode::RollFirst, "roll the die first"};
    bool offered = false;
    // Members of the set stand for player and piece together, so the piece index is taken out
    // before it is compared with the request.
    for (const int member : match_.Movable())
        offered = offered || rules::PieceSet::PieceOf(member) == piece;
    if (!offered)
        return ProtocolError{
            ErrorCode::NotMovable,
            "piece " + std::to_string(piece) + " cannot move by " + std::to_string(match_.Value())};
    DoMove(piece, now);
    return std::nullopt;
}

// Sets the deadline for the player to move and announces the turn, or ends the match if the last
// move decided it.
void Room::BeginTurn(RoomTime now) {
    if (match_.IsOver()) {
        Finish();
        return;
    }
    const int player = match_.Record().turn;
    timedOutThisTurn_ = false;
    if (IsPlayedByPerson(player)) {
        turnDeadline_ = now + Seconds(settings_.turnSeconds);
        Broadcast(protocol::TurnMessage(player, settings_.turnSeconds));
    } else {
        // With nobody connected the computer does not pause, so Tick can play such turns one after
        // another in a single call.
        turnDeadline_ = now + Seconds(AnyoneWatching() ? timing_.computerSeconds : 0.0);
        Broadcast(protocol::TurnMessage(player, std::nullopt));
    }
}

// Rolls, then takes one of three ways: no piece can move and the turn ends, a piece is moved at
// once, or a person gets time to choose.
void Room::DoRoll(RoomTime now) {
    const RoomMatch::Rolled rolled = match_.Roll();
    // A person whose roll the timer made is not given a second wait for the choice.
    const bool chooses = IsPlayedByPerson(rolled.player) && !timedOutThisTurn_;
    if (rolled.movable.Empty()) {
        Broadcast(protocol::RolledMessage(rolled.player, rolled.value, rolled.redrawn,
                                          rolled.movable, std::nullopt));
        EndTurn(rolled.player, now);
    } else if (rolled.movable.IsSingle() || !chooses) {
        // The only piece moves by itself, as in the game; the computer's choice, made for a
        // person whose roll the timer made too, follows at once.
        Broadcast(protocol::RolledMessage(rolled.player, rolled.value, rolled.redrawn,
                                          rolled.movable, std::nullopt));
        DoMove(rolled.movable.IsSingle() ? rules::PieceSet::PieceOf(rolled.movable.First())
                                         : ComputerChoice(rolled.player),
               now);
    } else {
        // The choice gets a full period of its own. With 20 turn seconds, a roll made after 15
        // allows a move until 35 seconds after the turn began.
        turnDeadline_ = now + Seconds(settings_.turnSeconds);
        Broadcast(protocol::RolledMessage(rolled.player, rolled.value, rolled.redrawn,
                                          rolled.movable, settings_.turnSeconds));
    }
}

// The piece must be one the match offers: Move checks a person's request, and the other callers
// take it from the movable set or the computer's choice.
void Room::DoMove(int piece, RoomTime now) {
    const RoomMatch::Moved moved = match_.Move(piece);
    Broadcast(protocol::MovedMessage(moved.player, moved.piece, moved.landing, moved.captured));
    // A rank above 0 means this move brought the player home; "finished" then follows "moved".
    if (moved.rank > 0) {
        Note("player " + std::to_string(moved.player) + " finished, rank " +
             std::to_string(moved.rank));
        Broadcast(protocol::FinishedMessage(moved.player, moved.rank));
    }
    EndTurn(moved.player, now);
}

// Closes the turn of `player`, passed in because the match's own turn is read by BeginTurn for
// whoever comes next.
void Room::EndTurn(int player, RoomTime now) {
    JournalTurn();
    Seat& seat = seats_[static_cast<std::size_t>(player)];
    if (seat.kind == SeatKind::Person) {
        const int before = seat.timedOutTurns;
        // Counts timed-out turns in a row. With a limit of 3, two missed turns and then one played
        // in time go back to 0, and three missed in a row make the seat away.
        seat.timedOutTurns = timedOutThisTurn_ ? seat.timedOutTurns + 1 : 0;
        // Done before BeginTurn, so if the same player is to roll again the turn already starts as
        // the computer's. SetAway journals the seats itself; otherwise they are journaled only
        // when the count changed.
        if (seat.timedOutTurns >= timing_.timeoutsToAway)
            SetAway(player, "timeouts", now);
        else if (seat.timedOutTurns != before)
            JournalSeats();
    }
    BeginTurn(now);
}

void Room::ActForTurn(RoomTime now) {
    // Set before DoRoll, which reads it to move at once, and EndTurn, which counts it. A turn the
    // computer plays anyway is not a timeout.
    if (IsPlayedByPerson(match_.Record().turn)) timedOutThisTurn_ = true;
    // A move is pending here when a person rolled in time but let the choice run out, or went away
    // between the two.
    if (match_.AwaitsMove())
        DoMove(ComputerChoice(match_.Record().turn), now);
    else
        DoRoll(now);
}

int Room::ComputerChoice(int player) {
    // Away seats, and persons the timer acts for, use BotPiece instead.
    if (seats_[static_cast<std::size_t>(player)].kind == SeatKind::Computer)
        return match_.ComputerPiece();
    return match_.BotPiece();
}

// Hands a person's seat to the computer for the rest of the match. The token hash stays, so a
// returning person is still found and gets the Away refusal from ReconnectRefusal.
void Room::SetAway(int seatIndex, std::string_view reason, RoomTime now) {
    Seat& seat = seats_[static_cast<std::size_t>(seatIndex)];
    seat.kind = SeatKind::Away;
    seat.timedOutTurns = 0;
    seat.disconnectedAt.reset();
    JournalSeats();
    Note(seat.name + " away from " + SeatName(seatIndex) + " (" + std::string(reason) +
         "); the computer plays it");
    Broadcast(protocol::AwayMessage(seatIndex, reason));
    SendSeats();
    // If the seat was to move, its long deadline gives way to the computer's short one. The phase
    // can still be Playing when the match has just ended, as EndTurn calls this before BeginTurn;
    // no deadline is set then.
    if (phase_ == RoomPhase::Playing && match_.Record().turn == seatIndex && !match_.IsOver())
        turnDeadline_ = now + Seconds(AnyoneWatching() ? timing_.computerSeconds : 0.0);
}

void Room::Finish() {
    // The new phase and the cleared deadline end the loop in Tick and leave NextDeadline nothing
    // to report.
    phase_ = RoomPhase::Over;
    turnDeadline_.reset();
    const std::vector<int> order = match_.Order();
    std::string places;
    // Each place brings its own leading space, so the note reads "order 2 0 1".
    for (const int player : order) places.append(" ").append(std::to_string(player));
    Note("over after " + std::to_string(match_.Turns().size()) + " rolls, order" + places);
    // The seed goes out only now; clients can compare it with the hash they have had since they
    // entered.
    Broadcast(protocol::OverMessage(order, seed_.Hex()));
}

// Seats are handled before turns, so a person who has just gone away may have the turn played in
// this same call. The loop at the end goes on through turns already due, and stops at a deadline
// still ahead or when the match is over.
void Room::Tick(RoomTime now) {
    for (std::size_t i = 0; i < seats_.size(); ++i) {
        Seat& seat = seats_[i];
        // With 60 seconds of grace, a person disconnected at 100 is passed over until 160 and
        // dealt with from then on.
        if (seat.kind != SeatKind::Person || seat.link || !seat.disconnectedAt ||
            now < *seat.disconnectedAt + Seconds(timing_.graceSeconds))
            continue;
        if (phase_ == RoomPhase::Waiting) {
            Note(seat.name + " left " + SeatName(static_cast<int>(i)));
            // Back to the state of a seat in a new room, for TakeSeat to give out again. The note
            // comes first because this wipes the name.
            seat = Seat{};
            JournalSeats();
            // Judged after the seat is emptied. Persons who were only asked do not keep a room
            // open, and TakeSeat turns people away once it is abandoned.
            abandoned_ = std::none_of(seats_.begin(), seats_.end(),
                                      [](const Seat& s) { return s.kind == SeatKind::Person; });
            SendSeats();
        } else if (phase_ == RoomPhase::Playing) {
            SetAway(static_cast<int>(i), "disconnected", now);
        }
    }
    while (phase_ == RoomPhase::Playing && turnDeadline_ && now >= *turnDeadline_) ActForTurn(now);
}

// The earliest moment at which Tick has something to do, under the same conditions Tick tests: a
// turn due at 30 and a grace ending at 25 give 25. Nothing means no timer is needed. Any call that
// changes the room can change the answer.
std::optional<RoomTime> Room::NextDeadline() const {
    std::optional<RoomTime> next;
    auto consider = [&next](RoomTime at) {
        if (!next || at < *next) next = at;
    };
    if (phase_ == RoomPhase::Playing && turnDeadline_) consider(*turnDeadline_);
    if (phase_ != RoomPhase::Over)
        for (const Seat& seat : seats_)
            if (seat.kind == SeatKind::Person && !seat.link && seat.disconnectedAt)
                consider(*seat.disconnectedAt + Seconds(timing_.graceSeconds));
    return next;
}

// Hands over the entries and leaves the journal empty, so each is given out once; the caller must
// store what it gets.
std::vector<std::string> Room::TakeJournal() { return std::exchange(journal_, {}); }

}  // namespace ludo::server
