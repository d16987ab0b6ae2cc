#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace ludo::net {

// Where the match server listens, from a WebSocket address: ws://HOST:PORT/PATH, or
// wss://HOST:PORT/PATH through TLS, which a reverse proxy in front of the server speaks (the
// port may be left out for the scheme's own, 80 or 443, and the path for "/"). The page's link
// speaks both, as the browser does; the desktop's speaks ws:// only.
struct ServerAddress {
    std::string host;
    std::string port;     // digits, 1 to 65535
    std::string path;     // starts with '/'
    bool secure = false;  // wss://
    // The address in full, for messages and for the browser.
    std::string Text() const { return (secure ? "wss://" : "ws://") + host + ":" + port + path; }
};

// The address in `text`, or why it is none (one line, naming what is wrong).
std::variant<ServerAddress, std::string> ReadServerAddress(std::string_view text);

}  // namespace ludo::net
