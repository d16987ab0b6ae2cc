#pragma once

#include <emscripten/websocket.h>

#include <string>
#include <vector>

#include "net/ServerAddress.h"
#include "net/ServerLink.h"

namespace ludo::net {

// The link over the browser's WebSocket, in a page: the browser connects, reads and writes,
// and its events come on the page's own thread between frames, where they wait for the next
// Take. A page's thread cannot block, so WaitForArrival never waits. A connection the game
// closed or replaced delivers nothing more.
class WebServerLink final : public ServerLink {
public:
    explicit WebServerLink(ServerAddress address);
    ~WebServerLink() override;
    WebServerLink(const WebServerLink&) = delete;
    WebServerLink& operator=(const WebServerLink&) = delete;

    void Open(double delaySeconds) override;
    void Send(std::string text) override;
    void Close() override;
    void Take(std::vector<Arrival>& arrivals) override;
    bool WaitForArrival(double seconds) override;

private:
    static void OnDelayOver(void* link);
    static EM_BOOL OnOpen(int, const EmscriptenWebSocketOpenEvent* event, void* link);
    static EM_BOOL OnMessage(int, const EmscriptenWebSocketMessageEvent* event, void* link);
    static EM_BOOL OnClose(int, const EmscriptenWebSocketCloseEvent* event, void* link);

    void Connect();
    // The connection ends with `why`, said once.
    void Drop(std::string why);
    // Lets the socket and the delay go, their events with them.
    void Forget();

    ServerAddress address_;
    long delay_ = 0;                     // the pending delay's timeout; 0: none
    EMSCRIPTEN_WEBSOCKET_T socket_ = 0;  // 0: none
    bool open_ = false;
    std::vector<Arrival> inbox_;
};

}  // namespace ludo::net
