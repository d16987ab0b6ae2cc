#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "server/room/Room.h"
#include "server/room/RoomStore.h"

namespace ludo::server {

class Server;

// A room on the server: every call on it is made under its own lock, at the clock's time, and
// is followed by what the change needs: the room's journal written, then its messages sent,
// the room retired once it is over or abandoned, and its timer set to its next deadline.
class RoomHost : public std::enable_shared_from_this<RoomHost> {
public:
    RoomHost(boost::asio::io_context& io, std::unique_ptr<Room> room, Server& server);

    template <class Call>
    auto With(Call&& call) {
        const std::lock_guard lock(mutex_);
        const RoomTime now = RoomClock::now();
        if constexpr (std::is_void_v<decltype(call(*room_, now))>) {
            call(*room_, now);
            AfterChange();
        } else {
            auto result = call(*room_, now);
            AfterChange();
            return result;
        }
    }

    const std::string& Code() const { return code_; }
    const std::string& Address() const { return address_; }
    // Every token hash a seat of the room has had, for the server's index.
    void Issued(const std::string& tokenHash);
    std::vector<std::string> IssuedTokens() const;

private:
    void AfterChange();
    void OnTimer();

    mutable std::mutex mutex_;
    std::unique_ptr<Room> room_;
    std::string code_;
    std::string address_;
    Server& server_;
    std::filesystem::path journal_;
    boost::asio::steady_timer timer_;
    std::optional<RoomTime> armedFor_;
    std::vector<std::string> issued_;
    bool retired_ = false;
};

}  // namespace ludo::server
