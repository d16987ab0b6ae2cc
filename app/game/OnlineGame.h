#pragma once

#include <string>

#include "app/scene/GameScene.h"
#include "core/MatchSource.h"
#include "net/OnlineSession.h"
#include "net/ServerLink.h"
#include "platform/frame/FrameLoop.h"
#include "platform/services/Log.h"
#include "server/protocol/ServerMessage.h"

namespace ludo {

// Online play in the running game: the session with the match server over the link its host
// opened, taking what arrived once a frame, and the room's match set up on the game's own
// board as it starts (the room's seats, colours and mode, as Play sets a match up), whose
// steps then come from the server's events.
class OnlineGame {
public:
    OnlineGame(net::ServerLink& link, std::string address, GameScene& game,
               platform::FrameLoop& loop, platform::Log& log);
    OnlineGame(const OnlineGame&) = delete;
    OnlineGame& operator=(const OnlineGame&) = delete;

    net::OnlineSession& Session() { return session_; }
    const net::OnlineSession& Session() const { return session_; }

private:
    bool ShowMatch(const protocol::RoomView& room, MatchSource& source);

    GameScene& game_;
    net::OnlineSession session_;
};

}  // namespace ludo
