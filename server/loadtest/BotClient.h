#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "server/loadtest/LoadRoom.h"

namespace ludo::loadtest {

// How the bots of a run play.
struct BotPlan {
    boost::asio::ip::tcp::endpoint server;
    boost::asio::ip::address source;  // the address this room's bots connect from
    int stopAfterRolls = 0;           // 0: play to the end
    bool resume = false;              // come back with the room's tokens
    double thinkSeconds = 0.0;        // the pause before each request, as a person takes
};

// What a bot tells its run: seat 0 has the room's code (the others may join), and a bot is
// done (the match is over, or it stopped where told, or it failed).
struct BotEvents {
    std::function<void()> codeReady;
    std::function<void()> seated;  // every seat of the room is taken
    std::function<void()> done;
};

// One bot: a person's seat played by a program, rolling on each turn of its and moving the
// first piece offered, as fast as the server answers. It creates the room (seat 0) or joins it.
class BotClient : public std::enable_shared_from_this<BotClient> {
public:
    BotClient(LoadRoom& room, int seat, const BotPlan& plan, BotEvents events);

    void Start();
    // Seat 0 starts the match.
    void StartMatch();

private:
    void Fail(const std::string& what);
    void Read();
    void OnMessage(const nlohmann::json& message);
    void Act(const nlohmann::json& awaited);
    void Send(std::string text);
    void Write();
    void Finish();

    LoadRoom& room_;
    int seat_;  // as the server seated it
    std::string token_;
    BotPlan plan_;
    BotEvents events_;
    boost::beast::websocket::stream<boost::beast::tcp_stream> ws_;
    boost::beast::flat_buffer buffer_;
    boost::asio::steady_timer think_;
    std::minstd_rand random_;
    std::deque<std::string> queue_;
    int batches_ = 0;  // batch ends seen
    int rolls_ = 0;
    bool finishedOnce_ = false;
};

}  // namespace ludo::loadtest
