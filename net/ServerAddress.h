#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace ludo::net {

// Where the match server listens, from a WebSocket address: ws://HOST:PORT/PATH (the path may
// be left out). TLS (wss://) is a reverse proxy's in front of the server, and no backend here
// speaks it yet.
struct ServerAddress {
    std::string host;
    std::string port;  // digits, 1 to 65535
    std::string path;  // starts with '/'
    // The address as given, for messages.
    std::string Text() const { return "ws://" + host + ":" + port + path; }
};

// The address in `text`, or why it is none (one line, naming what is wrong).
std::variant<ServerAddress, std::string> ReadServerAddress(std::string_view text);

}  // namespace ludo::net
