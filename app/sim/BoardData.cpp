/*
 * Builds the position records of one match: a yard and a route per player, then the cells that all
 * players share. Files are chosen by seat but the results are stored by player, so yards[p] and
 * routes[p] belong to player p wherever that player sits. The first file that fails ends the load,
 * and its error is returned in place of the board.
 */
#include "app/sim/BoardData.h"

#include <optional>
#include <string>
#include <utility>

namespace ludo {

namespace {

// Turns the record name into a path for loading, but passes the parser the bare name.
template <class Record, class Parser>
PositionFileResult<Record> Read(const platform::Resources& resources, const std::string& name,
                                Parser parse) {
    return ParsePositionFile<Record>(resources.LoadText(PositionFilePath(name)), name, parse);
}

}  // namespace

std::variant<BoardData, PositionFileError> LoadBoardData(const platform::Resources& resources,
                                                         int playerCount) {
    BoardData board;
    board.playerCount = playerCount;
    for (int player = 0; player < playerCount; ++player) {
        const int seat = SeatOfPlayer(player, playerCount);
        auto yard = Read<HomePositionsOnBoard>(resources, YardFileName(seat), ParseHomePositions);
        // The variant holds either a record or an error, so the error must be ruled out before
        // std::get below, which would throw on it.
        if (auto* error = std::get_if<PositionFileError>(&yard)) return std::move(*error);
        board.yards.push_back(std::move(std::get<HomePositionsOnBoard>(yard)));

        auto route = Read<PlayerPath>(resources, RouteFileName(seat), ParsePlayerPath);
        if (auto* error = std::get_if<PositionFileError>(&route)) return std::move(*error);
        board.routes.push_back(std::move(std::get<PlayerPath>(route)));
    }

    auto cells = Read<MovablePositionsOnBoard>(resources, std::string(CELL_FILE_NAME),
                                               ParseMovablePositions);
    if (auto* error = std::get_if<PositionFileError>(&cells)) return std::move(*error);
    board.cells = std::move(std::get<MovablePositionsOnBoard>(cells));
    // Routes are checked in a second pass because the number of cells is known only once the cell
    // file has been read.
    for (int player = 0; player < playerCount; ++player) {
        const std::string file = PositionFilePath(RouteFileName(SeatOfPlayer(player, playerCount)));
        if (auto error = CheckRouteAgainstCells(board.routes[player],
                                                board.cells.movablePositions.size(), file))
            return std::move(*error);
    }
    return board;
}

}  // namespace ludo
