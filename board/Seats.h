#pragma once

namespace ludo {

// The seat (1 to 4) of a player: two players sit opposite each other at seats 1 and 3, three
// or four take the seats in turn order.
constexpr int SeatOfPlayer(int player, int playerCount) {
    return playerCount == 2 ? 2 * player + 1 : player + 1;
}

}  // namespace ludo
