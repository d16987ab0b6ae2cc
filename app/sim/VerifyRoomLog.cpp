/*
 * Checks a recorded room log by replaying it against the game's own routes. The steps run in a
 * fixed order, each needing the one before: read the file, parse it, check the player count, load
 * the board for that count, then replay. The first failing step reports its reason and decides the
 * exit status; a log that replays is summed up in one line with its finishing order.
 */
#include "app/sim/VerifyRoomLog.h"

#include <string>
#include <variant>

#include "app/cli/GameFolder.h"
#include "app/sim/SimOptions.h"
#include "board/BoardData.h"
#include "core/rules/BoardCells.h"
#include "platform/files/WholeFile.h"
#include "server/match/VerifyLog.h"

namespace ludo {

int VerifyRoomLog(const std::filesystem::path& file, const platform::Resources& data,
                  const std::filesystem::path& dataFolder) {
    const std::variant<std::string, platform::FileFault> text = platform::ReadWholeFile(file);
    if (const auto* fault = std::get_if<platform::FileFault>(&text))
        return cli::Fail(SIM_PROGRAM, cli::EXIT_FAILED, file.string() + ": " + fault->Reason());
    auto read = protocol::ParseRoomLog(std::get<std::string>(text));
    if (auto* fault = std::get_if<std::string>(&read))
        return cli::Fail(SIM_PROGRAM, cli::EXIT_FAILED, file.string() + ": " + *fault);
    // Refers into `read`, which must stay alive and unchanged until the end.
    const protocol::RoomLog& log = std::get<protocol::RoomLog>(read);
    // Checked before the count is used to choose the board data.
    if (log.players < rules::MIN_PLAYERS || log.players > rules::MAX_PLAYERS)
        return cli::Fail(SIM_PROGRAM, cli::EXIT_FAILED, file.string() + ": 'players' is 2, 3 or 4");
    const auto board = LoadBoardData(data, log.players);
    if (const auto* error = std::get_if<PositionFileError>(&board))
        return cli::Fail(SIM_PROGRAM, cli::EXIT_FAILED,
                         cli::DataFault(error->Message(), dataFolder));
    const rules::MatchRoutes routes(std::get<BoardData>(board).routes, rules::SAFE_CELLS);
    // A failed replay has an exit status of its own, so a caller can tell it from a file or data
    // fault.
    if (const auto fault = server::VerifyLog(log, routes))
        return cli::Fail(SIM_PROGRAM, EXIT_RULE_BROKEN,
                         file.string() + " does not replay: " + *fault);
    // Each number brings its own leading space: an order of 2, 0, 1 becomes " 2 0 1", which
    // follows "finishing order" directly.
    std::string order;
    for (const int player : log.order) order.append(" ").append(std::to_string(player));
    return cli::PrintResult(SIM_PROGRAM, "room " + log.code + ": " +
                                             std::to_string(log.turns.size()) + " rolls of " +
                                             std::to_string(log.players) +
                                             " players replay from the seed, whose SHA-256 is the "
                                             "announced one; finishing order" +
                                             order + "\n");
}

}  // namespace ludo
