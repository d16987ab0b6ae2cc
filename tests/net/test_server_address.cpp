/*
 * Runs a table of addresses through ReadServerAddress, which returns either a ServerAddress or a
 * text saying what is wrong. An accepted address is compared through Text(), its full written
 * form, so defaults that were filled in show up too. A refused one only has to contain the
 * expected part of the reason.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "net/ServerAddress.h"

namespace ludo::net {
namespace {

TEST(ServerAddress, ReadsWsAndWssAddressesAndNamesWhatIsWrongWithOthers) {
    struct Case {
        const char* text;
        const char* read;   // the address as read, or empty
        const char* fault;  // part of the reason, or empty
    };
    // A missing port becomes 80 for ws and 443 for wss, and a missing path becomes a slash. Ports
    // are tried at both edges: 1 and 65535 are read, 0 and 65536 are not.
    const Case cases[] = {
        {"ws://127.0.0.1:8765", "ws://127.0.0.1:8765/", ""},
        {"ws://localhost:1/rooms", "ws://localhost:1/rooms", ""},
        {"ws://play.example.org:65535/", "ws://play.example.org:65535/", ""},
        {"wss://play.example.org:8443/rooms", "wss://play.example.org:8443/rooms", ""},
        {"wss://play.example.org", "wss://play.example.org:443/", ""},
        {"ws://127.0.0.1", "ws://127.0.0.1:80/", ""},
        {"http://127.0.0.1:8765", "", "not a ws://HOST:PORT or wss://HOST:PORT address"},
        {"wss:/play.example.org", "", "not a ws://HOST:PORT"},
        {"ws://:8765", "", "no host"},
        {"ws://127.0.0.1:0", "", "no port from 1 to 65535"},
        {"ws://127.0.0.1:65536", "", "no port from 1 to 65535"},
        {"ws://127.0.0.1:87a5", "", "no port from 1 to 65535"},
        {"ws://bad_host:80", "", "no host"},
        {"ws://127.0.0.1:80/a b", "", "path with spaces"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto read = ReadServerAddress(c.text);
        if (*c.read != '\0') {
            ASSERT_TRUE(std::holds_alternative<ServerAddress>(read));
            EXPECT_EQ(std::get<ServerAddress>(read).Text(), c.read);
        } else {
            ASSERT_TRUE(std::holds_alternative<std::string>(read));
            EXPECT_NE(std::get<std::string>(read).find(c.fault), std::string::npos)
                << std::get<std::string>(read);
        }
    }
}

}  // namespace
}  // namespace ludo::net
