#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/rules/BoardCells.h"
#include "platform/headless/MemoryLog.h"
#include "server/room/RoomSettings.h"
#include "server/room/SeatLink.h"
#include "tests/support/ShippedData.h"

namespace ludo::testsupport {

// The routes of matches of 2, 3 and 4 players on the shipped board.
inline const server::RoutesByPlayers& ShippedRoutes() {
    static const server::RoutesByPlayers routes = [] {
        server::RoutesByPlayers made;
        for (int players = 2; players <= 4; ++players)
            made[static_cast<std::size_t>(players)] =
                rules::MatchRoutes(ShippedBoard(players).routes, rules::SAFE_CELLS);
        return made;
    }();
    return routes;
}

// A seat's connection that keeps what it was sent, as JSON.
class RecordingLink final : public server::SeatLink {
public:
    void Send(std::shared_ptr<const std::string> message) override {
        messages.push_back(nlohmann::json::parse(*message));
    }
    void Drop(std::shared_ptr<const std::string> last) override {
        Send(std::move(last));
        dropped = true;
    }
    // The messages of `type`, in order.
    std::vector<nlohmann::json> OfType(const std::string& type) const {
        std::vector<nlohmann::json> found;
        for (const auto& message : messages)
            if (message["type"] == type) found.push_back(message);
        return found;
    }

    std::vector<nlohmann::json> messages;
    bool dropped = false;
};

}  // namespace ludo::testsupport
