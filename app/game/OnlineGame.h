#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/scene/GameScene.h"
#include "core/MatchSource.h"
#include "net/OnlineSession.h"
#include "net/ServerLink.h"
#include "platform/frame/FrameLoop.h"
#include "platform/services/Log.h"
#include "server/protocol/ServerMessage.h"
#include "ui/OnlinePlay.h"

namespace ludo {

// Online play in the running game: the session with the match server over the link its host
// opened, taking what arrived once a frame, and the room's match set up on the game's own
// board as it starts (the room's seats, colours and mode, as Play sets a match up), whose
// steps then come from the server's events. The screens ask through OnlinePlay and are shown
// what changed whenever something came from the server or was asked.
class OnlineGame final : public OnlinePlay {
public:
    // Rooms made here give a person `turnSeconds` for each roll and move.
    OnlineGame(net::ServerLink& link, std::string address, double turnSeconds, GameScene& game,
               platform::FrameLoop& loop, platform::Log& log);
    OnlineGame(const OnlineGame&) = delete;
    OnlineGame& operator=(const OnlineGame&) = delete;

    net::OnlineSession& Session() { return session_; }
    // What rooms made here give a person for each roll and move.
    double TurnSeconds() const { return turnSeconds_; }
    const net::OnlineSession& Session() const { return session_; }

    void Create(int players, PlayerColor color) override;
    void Join(const std::string& code) override;
    void Start() override;
    void PlayAgain() override;
    void Leave() override;
    const OnlineView& View() const override { return view_; }
    std::size_t CodeLength() const override;
    bool InCode(char c) const override;
    std::optional<OnlineTurn> Turn() const override;

private:
    // The link as the session sees it, noting when something arrived.
    class WatchedLink final : public net::ServerLink {
    public:
        explicit WatchedLink(net::ServerLink& link) : link_(link) {}
        void Open(double delaySeconds) override { link_.Open(delaySeconds); }
        void Send(std::string text) override { link_.Send(std::move(text)); }
        void Close() override { link_.Close(); }
        void Take(std::vector<Arrival>& arrivals) override {
            link_.Take(arrivals);
            if (!arrivals.empty()) arrived = true;
        }
        bool WaitForArrival(double seconds) override { return link_.WaitForArrival(seconds); }
        bool arrived = false;

    private:
        net::ServerLink& link_;
    };

    bool ShowMatch(const protocol::RoomView& room, MatchSource& source);
    void Update();
    // The view read again from the session, and shown.
    void Refresh();

    double turnSeconds_;
    GameScene& game_;
    WatchedLink link_;
    net::OnlineSession session_;
    OnlineView view_;
};

}  // namespace ludo
