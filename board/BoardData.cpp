/*
 * Gathers the position data of one match into a single record. Each player number is turned into a
 * seat, so only the seats in play have their yard and route read, and both lists grow in player
 * order. Any failure is returned in place of the board, so a caller gets either a complete record
 * or an error.
 */
#include "board/BoardData.h"

#include <string>
#include <utility>

#include "board/Seats.h"

namespace ludo {

std::variant<BoardData, PositionFileError> LoadBoardData(const platform::Resources& resources,
                                                         int playerCount) {
    BoardData board;
    board.playerCount = playerCount;
    for (int player = 0; player < playerCount; ++player) {
        // With two players, player 1 sits at seat 3, so index 1 of yards and routes then holds
        // that seat's entries.
        const int seat = SeatOfPlayer(player, playerCount);
        auto yard = ReadPositionFile<HomePositionsOnBoard>(resources, YardFileName(seat),
                                                           ParseHomePositions);
        if (auto* error = std::get_if<PositionFileError>(&yard)) return std::move(*error);
        std::vector<platform::Vec2>& spots = board.yards.emplace_back();
        for (const CustomVector& spot : std::get<HomePositionsOnBoard>(yard).homePositions)
            spots.push_back(spot.Position());

        auto route =
            ReadPositionFile<PlayerPath>(resources, RouteFileName(seat), ParsePlayerPath);
        if (auto* error = std::get_if<PositionFileError>(&route)) return std::move(*error);
        board.routes.push_back(std::move(std::get<PlayerPath>(route)));
    }

    auto cells = ReadPositionFile<MovablePositionsOnBoard>(resources, CELL_FILE_NAME,
                                                           ParseMovablePositions);
    if (auto* error = std::get_if<PositionFileError>(&cells)) return std::move(*error);
    board.cells = std::move(std::get<MovablePositionsOnBoard>(cells));
    // Routes come before the cell file, so their entries are checked against it only now.
    for (int player = 0; player < playerCount; ++player) {
        const std::string file = PositionFileName(RouteFileName(SeatOfPlayer(player, playerCount)));
        // Indexing by player holds here because the first loop either appended one route for each
        // player or returned early.
        std::vector<PositionFileError> outside = RouteEntriesOutsideCells(
            board.routes[player], board.cells.movablePositions.size(), file);
        // Only the first entry beyond the cells is reported.
        if (!outside.empty()) return std::move(outside.front());
    }
    return board;
}

}  // namespace ludo
