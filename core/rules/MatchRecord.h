#pragma once

#include <array>
#include <span>

#include "core/rules/BoardCells.h"

namespace ludo::rules {

// A player to a seat, a piece to a yard spot; YARD, FINISH and ROUTE_LENGTH are the board's.
inline constexpr int MIN_PLAYERS = 2;
inline constexpr int MAX_PLAYERS = SEATS;
inline constexpr int PIECES_PER_PLAYER = YARD_SPOTS;
inline constexpr int NO_PIECE = -1;
inline constexpr int NO_PLAYER = -1;

// A match as the rules see it, between two moves: who plays, where every piece stands along
// its own route, the six run and the extra-turn flag of the player to move, and who has
// finished. Nothing else decides a rule, so a copy is a whole match.
struct MatchRecord {
    int players = 0;  // in play, 2 to 4; player p sits at the seat board setup gives it
    // Local index of piece i of player p, YARD to FINISH; players not in play stay in the yard.
    std::array<std::array<int, PIECES_PER_PLAYER>, MAX_PLAYERS> pieces{{
        {YARD, YARD, YARD, YARD},
        {YARD, YARD, YARD, YARD},
        {YARD, YARD, YARD, YARD},
        {YARD, YARD, YARD, YARD},
    }};
    int turn = 0;            // the player to move
    int sixRun = 0;          // sixes in the current player's uninterrupted run of turns
    bool extraTurn = false;  // when the turn ends, the same player plays again
    std::array<int, MAX_PLAYERS> winners{};  // the finishing order: the first winnerCount
    int winnerCount = 0;

    // A match about to start: every piece in its yard, player 0 to move.
    static MatchRecord Start(int players) {
        MatchRecord match;
        match.players = players;
        return match;
    }

    std::span<const int> Winners() const {
        return std::span<const int>(winners).first(static_cast<std::size_t>(winnerCount));
    }
    bool IsWinner(int player) const {
        for (const int winner : Winners())
            if (winner == player) return true;
        return false;
    }
    bool InPlay(int player) const { return player >= 0 && player < players; }

    friend bool operator==(const MatchRecord&, const MatchRecord&) = default;
};

}  // namespace ludo::rules
