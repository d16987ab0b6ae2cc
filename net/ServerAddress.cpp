/*
 * Cuts a WebSocket address into scheme, host, port and path, checking the pieces in turn and
 * returning at the first that fails. Each refusal opens with the quoted excerpt, so the message
 * makes sense alone. The pieces stay views until the last line copies them.
 */
#include "net/ServerAddress.h"

#include <algorithm>
#include <cctype>

#include "platform/services/Excerpt.h"

namespace ludo::net {

namespace {

constexpr std::string_view SCHEME = "ws://";
constexpr std::string_view SECURE_SCHEME = "wss://";
constexpr long MOST_PORT = 65535;

// The cast matters: std::isalnum is undefined for a negative char, which a byte above 0x7F may be.
bool IsHostCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '-';
}

}  // namespace

std::variant<ServerAddress, std::string> ReadServerAddress(std::string_view text) {
    std::string quoted(1, '\'');
    quoted.append(platform::Excerpt(text)).push_back('\'');
    const bool secure = text.starts_with(SECURE_SCHEME);
    if (!secure && !text.starts_with(SCHEME))
        return quoted + " is not a ws://HOST:PORT or wss://HOST:PORT address";
    std::string_view rest = text.substr(secure ? SECURE_SCHEME.size() : SCHEME.size());
    const std::size_t slash = rest.find('/');
    const std::string_view authority = rest.substr(0, slash);
    const std::string_view path = slash == std::string_view::npos ? "/" : rest.substr(slash);
    const std::size_t colon = authority.rfind(':');
    const std::string_view host = authority.substr(0, colon);
    const std::string_view port =
        colon == std::string_view::npos ? (secure ? "443" : "80") : authority.substr(colon + 1);
    if (host.empty() || !std::all_of(host.begin(), host.end(), IsHostCharacter))
        return quoted + " names no host name or IPv4 address";
    // The length cap keeps std::stol from overflowing: "70000" passes here and fails the range
    // check. A colon with nothing after it is refused, not given the default port.
    const bool digits =
        !port.empty() && port.size() <= 5 && std::all_of(port.begin(), port.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c)) != 0;
        });
    if (!digits || std::stol(std::string(port)) < 1 || std::stol(std::string(port)) > MOST_PORT)
        return quoted + " has no port from 1 to 65535";
    if (!std::all_of(path.begin(), path.end(), [](char c) { return c > ' ' && c < 0x7F; }))
        return quoted + " has a path with spaces or control characters";
    return ServerAddress{std::string(host), std::string(port), std::string(path), secure};
}

}  // namespace ludo::net
