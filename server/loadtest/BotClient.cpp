/*
 * Plays one seat of a load-test room over a WebSocket: it connects, says hello, creates or joins,
 * then answers whatever awaits its seat. OnMessage drives it all, reporting batch ends to the
 * LoadRoom for timing and letting Act send the next request. The four bots share the LoadRoom and
 * its strand: seat 0 leaves the code there for the others, and tokens are kept there by seat for a
 * resume. Failures and normal ends meet in Finish.
 */
#include "server/loadtest/BotClient.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/post.hpp>
#include <iostream>
#include <random>

#include "server/protocol/ClientMessage.h"
#include "server/protocol/Protocol.h"

namespace ludo::loadtest {

namespace asio = boost::asio;
namespace beast = boost::beast;
using nlohmann::json;

// Seeds differ between bots and repeat from run to run: room 2, seat 3 gives 2 * 4 + 3 + 1 = 12.
// Without the 1 the first two bots would play alike, as minstd_rand turns a seed of 0 into 1.
BotClient::BotClient(LoadRoom& room, int seat, const BotPlan& plan, BotEvents events)
    : room_(room),
      seat_(seat),
      plan_(plan),
      events_(std::move(events)),
      ws_(room.strand),
      think_(room.strand),
      random_(static_cast<unsigned>(room.index * SEATS + seat + 1)) {}

void BotClient::StartMatch() {
    asio::post(room_.strand, [self = shared_from_this()] { self->Send(R"({"type":"start"})"); });
}

void BotClient::Start() {
    auto& socket = beast::get_lowest_layer(ws_).socket();
    beast::error_code error;
    socket.open(plan_.server.protocol(), error);
    // Bound before connecting to fix the source address; port 0 lets the system pick a free port.
    if (!error) socket.bind({plan_.source, 0}, error);
    if (error) return Fail("cannot bind to " + plan_.source.to_string() + ": " + error.message());
    socket.async_connect(plan_.server, [self = shared_from_this()](const beast::error_code& error) {
        if (error) return self->Fail("cannot connect: " + error.message());
        self->ws_.next_layer().socket().set_option(asio::ip::tcp::no_delay(true));
        self->ws_.async_handshake(self->plan_.server.address().to_string(), "/",
                                  [self](const beast::error_code& error) {
                                      if (error) return self->Fail("handshake: " + error.message());
                                      protocol::Hello hello{protocol::PROTOCOL_VERSION, "bot", {}};
                                      if (self->plan_.resume)
                                          hello.token = self->room_.tokens[self->seat_];
                                      self->Send(protocol::ToJson(hello));
                                      self->Read();
                                  });
    });
}

void BotClient::Fail(const std::string& what) {
    std::cerr << "ludo-loadtest: room " << room_.index << " seat " << seat_ << ": " << what << "\n";
    ++room_.failures;
    Finish();
}

void BotClient::Read() {
    ws_.async_read(
        buffer_, [self = shared_from_this()](const beast::error_code& error, std::size_t) {
            if (error) {
                if (!self->finishedOnce_) self->Fail("connection lost: " + error.message());
                return;
            }
            const json message =
                json::parse(beast::buffers_to_string(self->buffer_.data()), nullptr, false);
            self->buffer_.consume(self->buffer_.size());
            self->OnMessage(message);
            if (!self->finishedOnce_) self->Read();
        });
}

void BotClient::OnMessage(const json& m) {
    const std::string type = m.value("type", "");
    if (type == "error")
        return Fail("refused: " + m.value("code", "") + " (" + m.value("message", "") + ")");
    if (type == "welcome") {
        if (plan_.resume) return;
        token_ = m["token"];
        if (seat_ == 0) {
            protocol::Create create{SEATS, protocol::RoomMode::Local, 0,
                                    protocol::MAX_TURN_SECONDS};
            Send(protocol::ToJson(create));
        } else {
            Send(protocol::ToJson(protocol::Join{room_.code}));
        }
        return;
    }
    if (type == "room") {
        // The server seats joiners in the order they come.
        seat_ = m["seat"];
        // Filed under the seat the server gave, which may differ from the one this bot was made
        // with.
        room_.tokens[seat_] = token_;
        if (seat_ == 0) {
            room_.code = m["code"];
            events_.codeReady();
        }
        if (++room_.joined == SEATS) events_.seated();
        return;
    }
    if (type == "rolled") {
        ++rolls_;
        // All four bots see the same roll, so only one counts it for the room.
        if (seat_ == 0) ++room_.rolls;
    }
    // A roll whose seconds are null awaits no move, so its batch runs on to a later event.
    const bool ends = type == "turn" || type == "over" || type == "state" ||
                      (type == "rolled" && !m["seconds"].is_null());
    if (!ends) return;
    room_.BatchEnded(batches_);
    if (type == "over") {
        room_.over = true;
        return Finish();
    }
    // Stops only at a turn, so the bot does not quit with a roll still waiting for its move.
    if (plan_.stopAfterRolls > 0 && rolls_ >= plan_.stopAfterRolls && type == "turn")
        return Finish();
    json awaited;
    if (type == "turn" && m["player"] == seat_) awaited = {{"awaits", "roll"}};
    if (type == "rolled" && m["player"] == seat_)
        awaited = {{"awaits", "move"}, {"movable", m["movable"]}};
    if (type == "state" && m["turn"].is_object() && m["turn"]["player"] == seat_)
        awaited = m["turn"];
    // Ends are numbered from 0. After the first, batches_ is 1 and Act passes 0; Requested(0)
    // files the request under 1, the number the bots report at the next end.
    ++batches_;
    if (!awaited.is_null()) Act(awaited);
}

void BotClient::Act(const json& awaited) {
    std::string request =
        awaited["awaits"] == "roll"
            ? std::string(R"({"type":"roll"})")
            : protocol::ToJson(protocol::Move{awaited["movable"].front().get<int>()});
    const int batch = batches_ - 1;
    if (plan_.thinkSeconds <= 0.0) {
        room_.Requested(batch);
        return Send(std::move(request));
    }
    // Half to one and a half times the pause, so the rooms do not all ask at the same moment.
    const double pause =
        plan_.thinkSeconds * std::uniform_real_distribution<double>(0.5, 1.5)(random_);
    think_.expires_after(
        std::chrono::duration_cast<LoadClock::duration>(std::chrono::duration<double>(pause)));
    think_.async_wait([self = shared_from_this(), batch, request = std::move(request)](
                          const boost::system::error_code& error) mutable {
        if (error) return;
        self->room_.Requested(batch);
        self->Send(std::move(request));
    });
}

void BotClient::Send(std::string text) {
    queue_.push_back(std::move(text));
    // A longer queue means a write is under way, whose handler sends the rest in order.
    if (queue_.size() == 1) Write();
}

void BotClient::Write() {
    ws_.async_write(asio::buffer(queue_.front()),
                    [self = shared_from_this()](const beast::error_code& error, std::size_t) {
                        // The pending read reports the lost connection, so a failed write does not
                        // count it twice.
                        if (error) return;
                        self->queue_.pop_front();
                        if (!self->queue_.empty()) self->Write();
                    });
}

void BotClient::Finish() {
    // Each bot is counted as done once, failed ones included, so a room's count can still reach
    // its four.
    if (finishedOnce_) return;
    finishedOnce_ = true;
    ++room_.done;
    events_.done();
}

}  // namespace ludo::loadtest
