/*
 * Carries one client from the WebSocket handshake to the close, turning its text messages into
 * calls on the server or a room, and refusals into an error message and a log line. OnRead copies
 * a message out, Handle applies the flood gate, parses and dispatches, and only then is the next
 * read issued. Rooms are entered through RoomHost::With; what they send comes back through Send
 * and Drop, which post to the connection's executor before touching the queue. room_ and seat_
 * name the seat held, closing_ stops the reading and closeAfterWrites_ ends the writing.
 */
#include "server/host/Session.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>

#include "server/host/RoomHost.h"
#include "server/host/Server.h"
#include "server/match/SecureRandom.h"
#include "server/match/Sha256.h"
#include "server/protocol/Hex.h"
#include "server/protocol/Protocol.h"
#include "server/protocol/ServerMessage.h"
#include "server/protocol/Token.h"
#include "platform/services/Excerpt.h"

namespace ludo::server {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using protocol::ErrorCode;
using protocol::ProtocolError;

namespace {

// A client this far behind in reading its events is cut off.
constexpr std::size_t MAX_QUEUED_MESSAGES = 1024;

std::string TokenHash(std::string_view token) {
    return Sha256Hex({reinterpret_cast<const std::uint8_t*>(token.data()), token.size()});
}

}  // namespace

Session::Session(asio::ip::tcp::socket socket, Server& server)
    : ws_(std::move(socket)), server_(server), flood_(RoomClock::now()) {
    beast::error_code error;
    // The error code keeps a peer that has already gone from throwing out of the constructor.
    const auto remote = beast::get_lowest_layer(ws_).socket().remote_endpoint(error);
    address_ = error ? "unknown" : remote.address().to_string();
    peer_ = error ? address_ : address_ + ":" + std::to_string(remote.port());
}

// Needs a shared_ptr owner already, for shared_from_this. Each pending handler then holds self,
// which keeps the session alive while any work is left.
void Session::Run() {
    asio::dispatch(ws_.get_executor(), [self = shared_from_this()] {
        // Set before async_accept so that the limits cover the handshake. With pings on, a quiet
        // client that still answers outlasts the 30 idle seconds, while a vanished one fails the
        // pending read and so reaches Leave.
        auto timeouts = websocket::stream_base::timeout::suggested(beast::role_type::server);
        timeouts.handshake_timeout = std::chrono::seconds(10);
        timeouts.idle_timeout = std::chrono::seconds(30);
        timeouts.keep_alive_pings = true;
        self->ws_.set_option(timeouts);
        self->ws_.read_message_max(protocol::MAX_MESSAGE_BYTES);
        self->ws_.async_accept([self](const beast::error_code& error) { self->OnAccept(error); });
    });
}

void Session::OnAccept(const beast::error_code& error) {
    if (error) return;
    Read();
}

void Session::Read() {
    ws_.async_read(buffer_, [self = shared_from_this()](const beast::error_code& error,
                                                        std::size_t) { self->OnRead(error); });
}

void Session::OnRead(const beast::error_code& error) {
    if (error) {
        if (error == websocket::error::message_too_big)
            Note("closed: a message over " + std::to_string(protocol::MAX_MESSAGE_BYTES) +
                 " bytes");
        Leave();
        return;
    }
    const std::string text = beast::buffers_to_string(buffer_.data());
    // Emptied before the next read, because async_read appends to what the buffer still holds.
    buffer_.consume(buffer_.size());
    if (!ws_.got_text())
        Refuse({ErrorCode::Malformed, "text messages only"});
    else
        Handle(text);
    if (!closing_) Read();
}

void Session::Handle(std::string_view text) {
    const RoomTime now = RoomClock::now();
    // Asked before parsing, so a message over the limit costs no parse.
    if (!flood_.Allows(now)) {
        Refuse({ErrorCode::Flood, "more than " +
                                      std::to_string(static_cast<int>(FLOOD_PER_SECOND)) +
                                      " messages a second"});
        return;
    }
    auto read = protocol::ReadClientMessage(text);
    if (auto* error = std::get_if<ProtocolError>(&read)) {
        flood_.Count();
        Refuse(*error);
        return;
    }
    const protocol::ClientMessage& message = std::get<protocol::ClientMessage>(read);
    const auto* hello = std::get_if<protocol::Hello>(&message);
    if (!helloed_ && !hello) {
        flood_.Count();
        Refuse({ErrorCode::HelloFirst, "say hello first"});
        return;
    }
    // A roll or move that the room accepted is not counted by the flood gate. A start is counted
    // even when accepted, and so is a refused move.
    bool awaited = false;
    if (hello)
        HandleHello(*hello);
    else if (const auto* create = std::get_if<protocol::Create>(&message))
        HandleCreate(*create);
    else if (const auto* join = std::get_if<protocol::Join>(&message))
        HandleJoin(*join);
    else if (const auto* rematch = std::get_if<protocol::Rematch>(&message))
        HandleRematch(*rematch);
    else
        awaited = HandleInRoom(message) && !std::holds_alternative<protocol::Start>(message);
    if (!awaited) flood_.Count();
}

void Session::HandleHello(const protocol::Hello& hello) {
    if (helloed_) return Refuse({ErrorCode::HelloTwice, "hello comes once"});
    if (hello.version < protocol::OLDEST_PROTOCOL_VERSION ||
        hello.version > protocol::PROTOCOL_VERSION)
        return Refuse({ErrorCode::Version, "this server speaks protocol versions " +
                                               std::to_string(protocol::OLDEST_PROTOCOL_VERSION) +
                                               " to " + std::to_string(protocol::PROTOCOL_VERSION) +
                                               ", not " + std::to_string(hello.version)});
    // Set before Reconnect gives this link to the room, since HearsRematch reads version_.
    name_ = hello.name;
    version_ = hello.version;
    if (!hello.token) {
        std::array<std::uint8_t, protocol::TOKEN_BYTES> bytes{};
        FillSecureRandom(bytes);
        const std::string token = protocol::ToHex(bytes);
        tokenHash_ = TokenHash(token);
        helloed_ = true;
        Send(std::make_shared<const std::string>(protocol::WelcomeMessage(token, version_)));
        return;
    }
    const std::string hash = TokenHash(*hello.token);
    const std::shared_ptr<RoomHost> host = server_.RoomOfToken(hash);
    if (!host) return Refuse({ErrorCode::TokenUnknown, "no seat holds that token"});
    auto self = shared_from_this();
    const auto taken =
        host->With([&](Room& room, RoomTime now) -> std::variant<int, ProtocolError> {
            const auto seat = room.SeatOfToken(hash);
            // TakeSeatIn indexes a token before the room has agreed to the seat, so an indexed
            // token may hold none.
            if (!seat) return ProtocolError{ErrorCode::TokenUnknown, "no seat holds that token"};
            if (auto fault = room.ReconnectRefusal(*seat)) return *fault;
            // Posted before Reconnect, so the welcome is queued ahead of whatever the room sends
            // its new link.
            Send(std::make_shared<const std::string>(
                protocol::WelcomeMessage(*hello.token, version_)));
            room.Reconnect(*seat, self, now);
            return *seat;
        });
    if (const auto* error = std::get_if<ProtocolError>(&taken)) return Refuse(*error);
    // Changed only once the room has agreed. A Drop posted meanwhile waits until this handler
    // returns, and so finds room_ set.
    helloed_ = true;
    tokenHash_ = hash;
    room_ = host;
    seat_ = std::get<int>(taken);
}

// A finished match no longer counts as a seat, so the same connection may create or join again.
bool Session::Seated() const {
    return room_ && room_->With([](Room& room, RoomTime) { return room.Phase(); }) !=
                        protocol::RoomPhase::Over;
}

void Session::HandleCreate(const protocol::Create& create) {
    if (Seated()) return Refuse({ErrorCode::InRoom, "this connection has a seat already"});
    auto made = server_.CreateRoom(address_,
                                   {create.players, create.mode, create.color, create.turnSeconds, create.level});
    if (auto* error = std::get_if<ProtocolError>(&made)) return Refuse(*error);
    TakeSeatIn(std::get<std::shared_ptr<RoomHost>>(made));
}

void Session::HandleJoin(const protocol::Join& join) {
    if (Seated()) return Refuse({ErrorCode::InRoom, "this connection has a seat already"});
    const std::shared_ptr<RoomHost> host = server_.FindRoom(join.code);
    if (!host)
        return Refuse({ErrorCode::NoRoom, "no room has the code " + platform::Excerpt(join.code)});
    TakeSeatIn(host);
}

void Session::TakeSeatIn(const std::shared_ptr<RoomHost>& host) {
    auto self = shared_from_this();
    // Indexed before the seat is taken, so there is no moment when a seat exists that its token
    // cannot find. If the room refuses, room_ and seat_ keep their old values.
    host->Issued(tokenHash_);
    server_.IndexToken(tokenHash_, host->Code());
    const auto taken = host->With(
        [&](Room& room, RoomTime now) { return room.TakeSeat(name_, tokenHash_, self, now); });
    if (const auto* error = std::get_if<ProtocolError>(&taken)) return Refuse(*error);
    room_ = host;
    seat_ = std::get<int>(taken);
}

// Settles the new room's code under the finished room's lock, then answers in the new room, and
// leaves the old one last.
void Session::HandleRematch(const protocol::Rematch& rematch) {
    // An older client's protocol has no such message.
    if (!HearsRematch())
        return Refuse({ErrorCode::UnknownType, "unknown type 'rematch' in protocol version " +
                                                   std::to_string(version_)});
    if (!room_) return Refuse({ErrorCode::NotInRoom, "play a match first"});
    const std::shared_ptr<RoomHost> last = room_;
    const int seat = seat_;
    // The first yes makes the new room under the last one's lock, so two at once make one.
    using Made = std::variant<std::string, ProtocolError>;
    const Made made = last->With([&](Room& room, RoomTime) -> Made {
        if (room.Phase() != protocol::RoomPhase::Over)
            return ProtocolError{ErrorCode::NotOver,
                                 "the match in room " + room.Code() + " has not ended"};
        // Later answers get the code already offered. A no that comes before any yes returns an
        // empty code, makes no room and ends quietly below.
        if (!room.RematchCode().empty() || !rematch.accept) return room.RematchCode();
        auto host = server_.CreateRoom(room.Address(), room.Settings());
        if (auto* error = std::get_if<ProtocolError>(&host)) return *error;
        const auto& next = std::get<std::shared_ptr<RoomHost>>(host);
        // The invitations are in place before the old room is given the code, so whoever reads it
        // there finds them made. Locks nest from the old room to the new; the Disconnect below
        // takes the old room's again only after the new one's is released.
        const std::vector<Room::Invitee> invitees = room.Invitees();
        next->With([&](Room& fresh, RoomTime) { fresh.Invite(invitees); });
        room.OfferRematch(next->Code(), seat);
        return next->Code();
    });
    if (const auto* error = std::get_if<ProtocolError>(&made)) return Refuse(*error);
    const std::string& code = std::get<std::string>(made);
    const std::shared_ptr<RoomHost> next = code.empty() ? nullptr : server_.FindRoom(code);
    if (!next) {
        if (rematch.accept) Refuse({ErrorCode::NoRoom, "room " + code + " has closed"});
        return;
    }
    if (rematch.accept) {
        next->Issued(tokenHash_);
        server_.IndexToken(tokenHash_, code);
    }
    auto self = shared_from_this();
    const auto answered = next->With([&](Room& room, RoomTime now) {
        return room.Answer(tokenHash_, rematch.accept, self, now);
    });
    if (const auto* error = std::get_if<ProtocolError>(&answered)) return Refuse(*error);
    if (!rematch.accept) return;
    const SeatLink* link = this;
    // Left only now that the new seat is certain; a refusal above keeps this connection in the
    // finished room.
    last->With([link, seat](Room& room, RoomTime now) { room.Disconnect(seat, link, now); });
    room_ = next;
    seat_ = std::get<int>(answered);
}

bool Session::HandleInRoom(const protocol::ClientMessage& message) {
    if (!room_) {
        Refuse({ErrorCode::NotInRoom, "create or join a room first"});
        return false;
    }
    const int seat = seat_;
    // Handle has already taken out hello, create, join and rematch, so what is neither start nor
    // roll must be a move. A further message type needs its own branch, or std::get throws.
    const auto fault = room_->With([&](Room& room, RoomTime now) {
        if (std::holds_alternative<protocol::Start>(message)) return room.Start(seat, now);
        if (std::holds_alternative<protocol::Roll>(message)) return room.Roll(seat, now);
        return room.Move(seat, std::get<protocol::Move>(message).piece, now);
    });
    if (fault) Refuse(*fault);
    return !fault;
}

void Session::Refuse(const ProtocolError& error) {
    Note(std::string(protocol::ErrorName(error.code)) + " (" + error.message + ")");
    const bool closes = protocol::ClosesConnection(error.code);
    // Queued directly, as this already runs on the executor, and because Send cannot mark a
    // message as the last.
    Enqueue(std::make_shared<const std::string>(protocol::ErrorMessage(error)), closes);
    if (closes) Leave();
}

void Session::Leave() {
    closing_ = true;
    if (!room_) return;
    const SeatLink* self = this;
    const int seat = seat_;
    // The room is told the link as well as the seat, because a replacement may hold the seat while
    // this session's Drop still waits to run.
    room_->With([self, seat](Room& room, RoomTime now) { room.Disconnect(seat, self, now); });
    room_.reset();
}

void Session::Note(std::string_view event) {
    server_.Log().Write("connection " + peer_ + ": " + std::string(event));
}

// Only posts, so a room can call it under its lock from another connection's thread without
// touching the queue.
void Session::Send(std::shared_ptr<const std::string> message) {
    asio::post(ws_.get_executor(), [self = shared_from_this(), message = std::move(message)] {
        self->Enqueue(message, false);
    });
}

void Session::Drop(std::shared_ptr<const std::string> last) {
    asio::post(ws_.get_executor(), [self = shared_from_this(), last = std::move(last)] {
        self->Note("replaced by another connection of its seat");
        self->closing_ = true;
        // Released without a Disconnect, since the seat now belongs to the other connection. When
        // the pending read fails, Leave finds no room.
        self->room_.reset();
        self->Enqueue(last, true);
    });
}

void Session::Enqueue(std::shared_ptr<const std::string> message, bool thenClose) {
    // Nothing may follow the last message, and returning here also keeps a later call from
    // clearing the flag.
    if (closeAfterWrites_) return;
    // The message being written counts too: with 1024 held, the next one closes the socket. The
    // pending write then fails and empties the queue, and the failed read leads to Leave.
    if (queue_.size() >= MAX_QUEUED_MESSAGES) {
        Note("cut off: " + std::to_string(MAX_QUEUED_MESSAGES) + " messages unread");
        closeAfterWrites_ = true;
        beast::get_lowest_layer(ws_).close();
        return;
    }
    queue_.push_back(std::move(message));
    closeAfterWrites_ = thenClose;
    // A size of one means no write was under way; otherwise the running write's handler picks the
    // message up. Beast allows one async_write at a time.
    if (queue_.size() == 1) Write();
}

void Session::Write() {
    ws_.text(true);
    // The front stays queued until the write completes, since the buffer points into its string.
    ws_.async_write(asio::buffer(*queue_.front()),
                    [self = shared_from_this()](const beast::error_code& error, std::size_t) {
                        if (error) {
                            self->queue_.clear();
                            return;
                        }
                        self->queue_.pop_front();
                        if (!self->queue_.empty()) {
                            self->Write();
                        } else if (self->closeAfterWrites_) {
                            self->ws_.async_close(websocket::close_code::policy_error,
                                                  [self](const beast::error_code&) {});
                        }
                    });
}

}  // namespace ludo::server
