#include "app/sim/BoardData.h"

#include <optional>
#include <string>
#include <utility>

namespace ludo {

namespace {

const std::string FOLDER = "PositionsData/";

template <class Record, class Parser>
std::variant<Record, PositionFileError> Read(const platform::Resources& resources,
                                             const std::string& name, Parser parse) {
    const std::string file = FOLDER + name;
    const std::optional<std::string> text = resources.LoadText(file);
    if (!text) return PositionFileError{file, "file not found"};
    return parse(*text, file);
}

}  // namespace

int SeatOfPlayer(int player, int playerCount) {
    return playerCount == 2 ? 2 * player + 1 : player + 1;
}

std::variant<BoardData, PositionFileError> LoadBoardData(const platform::Resources& resources,
                                                         int playerCount) {
    BoardData board;
    board.playerCount = playerCount;
    for (int player = 0; player < playerCount; ++player) {
        const std::string seat = std::to_string(SeatOfPlayer(player, playerCount));
        auto yard = Read<HomePositionsOnBoard>(resources, "0" + seat, ParseHomePositions);
        if (auto* error = std::get_if<PositionFileError>(&yard)) return std::move(*error);
        board.yards.push_back(std::move(std::get<HomePositionsOnBoard>(yard)));

        auto route = Read<PlayerPath>(resources, seat, ParsePlayerPath);
        if (auto* error = std::get_if<PositionFileError>(&route)) return std::move(*error);
        board.routes.push_back(std::move(std::get<PlayerPath>(route)));
    }

    auto cells = Read<MovablePositionsOnBoard>(resources, "MovableBoardPositions",
                                               ParseMovablePositions);
    if (auto* error = std::get_if<PositionFileError>(&cells)) return std::move(*error);
    board.cells = std::move(std::get<MovablePositionsOnBoard>(cells));
    for (int player = 0; player < playerCount; ++player) {
        const std::string file = FOLDER + std::to_string(SeatOfPlayer(player, playerCount));
        if (auto error = CheckRouteAgainstCells(board.routes[player],
                                                board.cells.movablePositions.size(), file))
            return std::move(*error);
    }
    return board;
}

}  // namespace ludo
