// ludo-server: the match server of online play.

#include <sys/resource.h>

#include <exception>
#include <filesystem>
#include <thread>
#include <variant>

#include "app/cli/GameFolder.h"
#include "board/BoardCheck.h"
#include "board/BoardData.h"
#include "core/rules/BoardCells.h"
#include "platform/files/FolderResources.h"
#include "server/ServerOptions.h"
#include "server/host/Server.h"
#include "server/host/ServerLog.h"

namespace {

namespace cli = ludo::cli;
using ludo::server::SERVER_PROGRAM;

// The one way out for failures after the command line has been read, so they share an exit code.
int Fail(const std::string& reason) { return cli::Fail(SERVER_PROGRAM, cli::EXIT_FAILED, reason); }

}  // namespace

int main(int argc, char** argv) {
    ludo::server::ServerOptions options;
    const auto table = ludo::server::ServerOptionTable(options);
    if (const auto stop = cli::ReadCommandLine(SERVER_PROGRAM, table, argc, argv)) return *stop;

    const auto folder = cli::ResolveFolder("--data", options.gameData, "data", argv[0]);
    if (const auto* none = std::get_if<cli::NoFolder>(&folder)) return Fail(none->reason);
    const std::filesystem::path& dataFolder = std::get<std::filesystem::path>(folder);
    const platform::FolderResources resources(dataFolder);
    // The board files are checked and loaded before the server is built, so a bad data folder ends
    // the program before any room is restored.
    if (const auto refusal = ludo::BoardFolderRefusal(resources))
        return Fail(cli::DataFault(*refusal, dataFolder));
    ludo::server::RoutesByPlayers routes;
    // Routes are stored under the player count itself, not counted from zero, so the slots below
    // MIN_PLAYERS are left as they were built.
    for (int players = ludo::rules::MIN_PLAYERS; players <= ludo::rules::MAX_PLAYERS; ++players) {
        const auto board = ludo::LoadBoardData(resources, players);
        if (const auto* error = std::get_if<ludo::PositionFileError>(&board))
            return Fail(cli::DataFault(error->Message(), dataFolder));
        routes[static_cast<std::size_t>(players)] = ludo::rules::MatchRoutes(
            std::get<ludo::BoardData>(board).routes, ludo::rules::SAFE_CELLS);
    }

    ludo::server::ServerSetup setup;
    // options.listen must read as an endpoint by now, as std::get throws on any other alternative.
    setup.listen =
        std::get<boost::asio::ip::tcp::endpoint>(ludo::server::ReadEndpoint(options.listen));
    setup.dataDir = options.dataDir;
    // hardware_concurrency may return 0 when the count is unknown; max turns that into one thread.
    setup.threads = options.threads > 0
                        ? options.threads
                        : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    setup.timing = options.timing;
    setup.roomsPerAddress = options.roomsPerAddress;
    // Every connection is a file: take all the system allows this process.
    rlimit files{};
    // A failed raise is not fatal: the server goes on under the limit it had.
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
    // Declared before the server, as the routes are, so both are destroyed after it.
    ludo::server::ServerLog log;
    try {
        ludo::server::Server server(setup, routes, log);
        // The saved rooms are taken up before Run. An exception from the constructor, the
        // restoring or the run ends as a failure with its message.
        server.RestoreRooms();
        server.Run();
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
    return cli::EXIT_DONE;
}
