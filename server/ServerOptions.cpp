/*
 * Turns the server's command line into a ServerOptions. ServerOptionTable builds the options, each
 * with a store function that takes the option's text. The store functions written here hold
 * references into that ServerOptions, so it must outlive the table, and they write only after
 * every check has passed, so a refused text leaves the earlier value in place. ReadEndpoint does
 * the checking for --listen.
 */
#include "server/ServerOptions.h"

#include <charconv>

#include "platform/text/ReadDouble.h"

namespace ludo::server {

namespace {

// Seconds as a decimal number from `low` to `high`.
cli::Option SecondsOption(std::string name, std::string help, double& target, double low,
                          double high) {
    // Takes its own copy of name, because the return below moves the original away; target is a
    // reference and must still exist when the option is read.
    auto store = [&target, name, low, high](std::string_view text) -> cli::StoreResult {
        double value = 0;
        const auto [end, error] = platform::ReadDouble(text.data(), text.data() + text.size(), value);
        // The range tests are negated so that NaN, for which both comparisons are false, is
        // refused as well; the end test refuses trailing text such as the s in "60s".
        if (error != std::errc() || end != text.data() + text.size() || !(value >= low) ||
            !(value <= high))
            return name + " must be seconds from " + std::to_string(static_cast<int>(low)) +
                   " to " + std::to_string(static_cast<int>(high)) + ", not " + cli::Quoted(text);
        target = value;
        return std::nullopt;
    };
    return {std::move(name), "S", std::move(help), std::move(store)};
}

}  // namespace

// A const at namespace scope is local to its source file unless declared extern; the header's
// declaration is what lets other files link to it.
const cli::Program SERVER_PROGRAM = {
    .name = "ludo-server",
    .summary =
        "The match server of online play: rooms by code over WebSocket, each holding one\n"
        "match that the rules kernel decides, with dice drawn from a seed whose SHA-256 the\n"
        "room announces first and whose value it reveals at the end. Every room is written to\n"
        "the data folder at every turn's end and taken up again when the server restarts.\n"
        "It logs one line per room event on standard output. The protocol: server/PROTOCOL.md.",
    .failure =
        "the address cannot be listened on, the data folder cannot be made, or the\n"
        "position files cannot be used",
};

std::variant<boost::asio::ip::tcp::endpoint, std::string> ReadEndpoint(std::string_view text) {
    // The last colon splits the text, so an IPv6 address keeps its own: "::1:8765" gives ::1 and
    // 8765.
    const auto colon = text.rfind(':');
    if (colon == std::string_view::npos) return std::string("needs ADDR:PORT");
    boost::system::error_code error;
    const auto address = boost::asio::ip::make_address(std::string(text.substr(0, colon)), error);
    if (error) return cli::Quoted(text.substr(0, colon)) + " is no IP address";
    unsigned port = 0;
    const auto digits = text.substr(colon + 1);
    const auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    // Compared while still an unsigned int: 70000 cast to unsigned short would become 4464 and
    // pass as a port. An empty text or a minus sign already makes from_chars fail.
    if (fault != std::errc() || end != digits.data() + digits.size() || port > 65535)
        return cli::Quoted(digits) + " is no port (0 to 65535)";
    return boost::asio::ip::tcp::endpoint(address, static_cast<unsigned short>(port));
}

std::vector<cli::Option> ServerOptionTable(ServerOptions& options) {
    cli::Option listen{"--listen", "ADDR:PORT",
                       "the address and port to listen on (default 127.0.0.1:8765; port 0\n"
                       "takes a free one, which the first log line names)",
                       [&options](std::string_view text) -> cli::StoreResult {
                           auto read = ReadEndpoint(text);
                           if (auto* reason = std::get_if<std::string>(&read))
                               return "--listen " + *reason + ", not " + cli::Quoted(text);
                           // Only the text is kept; the endpoint read above serves as the check,
                           // so the text has to be parsed again to get one.
                           options.listen = std::string(text);
                           return std::nullopt;
                       }};
    return {
        std::move(listen),
        cli::Required(cli::Folder("--data-dir",
                                  "the server's own folder: every open room's file and every\n"
                                  "finished match's log; made if missing",
                                  options.dataDir)),
        cli::Folder("--data",
                    "the data folder holding PositionsData/ (default: found next to the\n"
                    "program or in a folder above it)",
                    options.gameData),
        cli::WholeNumber("--threads", "T", "io threads (default: one per core)", options.threads, 1,
                         ServerOptions::MAX_THREADS),
        SecondsOption("--grace-seconds",
                      "how long a disconnected person keeps the seat before the computer\n"
                      "plays it (default 60)",
                      options.timing.graceSeconds, 0, 3600),
        SecondsOption("--computer-seconds",
                      "the pause before a computer seat rolls while anyone watches\n"
                      "(default 1)",
                      options.timing.computerSeconds, 0, 60),
        cli::WholeNumber("--rooms-per-address", "N",
                         "open rooms one address may have created at once (default 8)",
                         options.roomsPerAddress, 1, 1'000'000),
    };
}

}  // namespace ludo::server
