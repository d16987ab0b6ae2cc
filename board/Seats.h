#pragma once

#include <array>
#include <vector>

namespace ludo {

// The seat (1 to 4) of a player: two players sit opposite each other at seats 1 and 3, three
// or four take the seats in turn order.
constexpr int SeatOfPlayer(int player, int playerCount) {
    return playerCount == 2 ? 2 * player + 1 : player + 1;
}

// The colour (`PlayerColor` value) of each player, by player, when the user, player 0, plays
// `userColor`: round the table in colour order from it. With two players the second sits at
// seat 3, opposite, and entries 2 and 3 hold the colours not in play.
constexpr std::array<int, 4> PlayerColors(int userColor, int playerCount) {
    constexpr int THREE_OR_FOUR[4][4] = {{0, 1, 2, 3}, {1, 2, 3, 0}, {2, 3, 0, 1}, {3, 0, 1, 2}};
    constexpr int TWO[4][4] = {{0, 2, 1, 3}, {1, 3, 0, 2}, {2, 0, 1, 3}, {3, 1, 0, 2}};
    const int(&row)[4] = playerCount == 2 ? TWO[userColor] : THREE_OR_FOUR[userColor];
    return {row[0], row[1], row[2], row[3]};
}

// What stands at each player's seat, by player, from what stands at each seat (seat 1 first).
template <class T>
std::vector<T> AtPlayersSeats(const std::array<T, 4>& bySeat, int playerCount) {
    std::vector<T> byPlayer;
    byPlayer.reserve(static_cast<std::size_t>(playerCount));
    for (int player = 0; player < playerCount; ++player)
        byPlayer.push_back(bySeat[static_cast<std::size_t>(SeatOfPlayer(player, playerCount) - 1)]);
    return byPlayer;
}

}  // namespace ludo
