#pragma once

#include <array>
#include <vector>

namespace ludo {

// The seat (1 to 4) of a player: two players sit opposite each other at seats 1 and 3, three
// or four take the seats in turn order.
constexpr int SeatOfPlayer(int player, int playerCount) {
    return playerCount == 2 ? 2 * player + 1 : player + 1;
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
