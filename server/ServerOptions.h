#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/cli/Option.h"
#include "app/cli/Program.h"
#include "server/host/Server.h"

namespace ludo::server {

// What one run of ludo-server is asked to do.
struct ServerOptions {
    static constexpr int MAX_THREADS = 1024;

    std::string listen = "127.0.0.1:8765";
    std::filesystem::path dataDir;   // the rooms' files; required
    std::filesystem::path gameData;  // the folder holding PositionsData/; empty: found
    int threads = 0;                 // 0: one per core
    RoomTiming timing;
    int roomsPerAddress = 8;
};

extern const cli::Program SERVER_PROGRAM;

std::vector<cli::Option> ServerOptionTable(ServerOptions& options);

// ADDR:PORT as an endpoint, or why it is none.
std::variant<boost::asio::ip::tcp::endpoint, std::string> ReadEndpoint(std::string_view text);

}  // namespace ludo::server
