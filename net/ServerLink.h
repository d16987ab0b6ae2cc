#pragma once

#include <string>
#include <vector>

namespace ludo::net {

// The game's connection to the match server, whichever backend carries it (Boost.Beast on a
// thread of its own in the window and headless, the browser's WebSocket in a page): text
// messages sent, and what arrives handed to the game's own thread when it takes it, once a
// frame. One connection at a time; Open after one closed makes the next.
class ServerLink {
public:
    // What came from the connection, in the order it came.
    struct Arrival {
        enum class Kind { Opened, Message, Closed };
        Kind kind = Kind::Message;
        std::string text;  // the message; for Closed, why, in words
    };

    virtual ~ServerLink() = default;

    // Connects after `delaySeconds`: Opened arrives, or Closed with the reason.
    virtual void Open(double delaySeconds) = 0;
    // Sends one message on the open connection; without one, it is dropped.
    virtual void Send(std::string text) = 0;
    // Ends the connection, or the one being made: nothing more arrives from it.
    virtual void Close() = 0;
    // What arrived since the last call, moved into `arrivals` (emptied first).
    virtual void Take(std::vector<Arrival>& arrivals) = 0;
    // Waits up to `seconds` of real time for something to take; whether anything came. A
    // backend that cannot block (a page's) answers at once.
    virtual bool WaitForArrival(double seconds) = 0;
};

}  // namespace ludo::net
