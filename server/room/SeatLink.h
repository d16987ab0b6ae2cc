#pragma once

#include <memory>
#include <string>

namespace ludo::server {

// The connection a seat's messages go out on. Sending never blocks: a message is queued for
// the connection's own writer.
class SeatLink {
public:
    virtual ~SeatLink() = default;
    virtual void Send(std::shared_ptr<const std::string> message) = 0;
    // Sends `last` and closes the connection: the seat has been taken up on another one.
    virtual void Drop(std::shared_ptr<const std::string> last) = 0;
    // The connection speaks a version with Play again: only such a one is asked.
    virtual bool HearsRematch() const { return false; }
};

}  // namespace ludo::server
