#include "core/rules/Consistency.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "core/rules/TurnRules.h"

namespace ludo::rules {

namespace {

std::string PieceName(int player, int piece) {
    return "piece " + std::to_string(piece) + " of player " + std::to_string(player);
}

std::string PlayerName(int player) { return "player " + std::to_string(player); }

// The first piece of `match` outside its place, named.
std::optional<std::string> NamePieceOutside(const MatchRecord& match) {
    // Seats beyond the match's players are visited too: in a match of two, a piece of player 2 at
    // local index 5 is a fault although 5 is a valid index.
    for (int player = 0; player < MAX_PLAYERS; ++player)
        for (int piece = 0; piece < PIECES_PER_PLAYER; ++piece) {
            const int local = match.pieces[player][piece];
            if (!match.InPlay(player) && local != YARD)
                return PieceName(player, piece) + " is at " + std::to_string(local) +
                       ", but the match has " + std::to_string(match.players) + " players";
            if (!IsLocalIndex(local)) return LocalIndexFault(player, piece, local);
        }
    return std::nullopt;
}

// Every piece of a player in the match at a local index, every other piece in its yard; and
// which players have every piece on the finish, one bit each.
std::optional<std::string> PieceBreach(const MatchRecord& match, unsigned& finished) {
    // A whole match is looked at before any fault is named: most matches have none.
    finished = 0;
    bool outside = false;
    for (int player = 0; player < MAX_PLAYERS; ++player) {
        const std::array<int, PIECES_PER_PLAYER>& own = match.pieces[player];
        if (!match.InPlay(player)) {
            for (const int local : own) outside |= local != YARD;
            continue;
        }
        // Stays 1 only if every piece is on the finish; one piece elsewhere clears it. With
        // players 0 and 2 finished, the set becomes 1 + 4 = 5.
        unsigned home = 1;
        for (const int local : own) {
            outside |= !IsLocalIndex(local);
            home &= local == FINISH ? 1u : 0u;
        }
        finished |= home << player;
    }
    if (!outside) return std::nullopt;
    return NamePieceOutside(match);
}

std::optional<std::string> RankingBreach(const MatchRecord& match, unsigned finished) {
    // The last player left is not ranked, so a match of four has at most three winners. The count
    // has to be in range before the winners are walked below.
    if (match.winnerCount < 0 || match.winnerCount > match.players - 1)
        return std::to_string(match.winnerCount) + " players are ranked in a match of " +
               std::to_string(match.players) + "; it ends with one player left";
    unsigned ranked = 0;
    for (const int winner : match.Winners()) {
        if (!match.InPlay(winner)) return PlayerName(winner) + " is ranked but not in the match";
        // Shifted only after the winner is known to be in the match, since a negative or too large
        // shift is undefined.
        const unsigned bit = 1u << winner;
        if ((ranked & bit) != 0) return PlayerName(winner) + " is ranked twice";
        if ((finished & bit) == 0)
            return PlayerName(winner) + " is ranked without every piece on the finish";
        ranked |= bit;
    }
    // Every ranked player has passed the finish test above, so a difference can only mean a
    // finished player without a rank. With finished 5 and ranked 1, the bit left over is 4, and
    // player 2 is named.
    if (finished != ranked)
        for (int player = 0; player < match.players; ++player)
            if ((finished & ~ranked & (1u << player)) != 0)
                return PlayerName(player) + " has every piece on the finish but is not ranked";
    return std::nullopt;
}

// A player's four pieces side by side, so that each check takes them at once (the vector
// extension of GCC and clang; without vector registers, the lanes are taken one by one).
using PieceRow =
    std::int32_t __attribute__((vector_size(sizeof(std::int32_t) * PIECES_PER_PLAYER)));

// The farthest a piece may stand, for each player's row by the number of players less
// MIN_PLAYERS: the finish for a player of the match, the yard for any other.
constexpr auto FARTHEST = [] {
    std::array<std::array<PieceRow, MAX_PLAYERS>, MAX_PLAYERS - MIN_PLAYERS + 1> farthest{};
    for (int players = MIN_PLAYERS; players <= MAX_PLAYERS; ++players)
        for (int player = 0; player < MAX_PLAYERS; ++player) {
            const int limit = player < players ? FINISH : YARD;
            farthest[players - MIN_PLAYERS][player] = PieceRow{limit, limit, limit, limit};
        }
    return farthest;
}();

PieceRow RowOf(const std::array<int, PIECES_PER_PLAYER>& pieces) {
    PieceRow row;
    std::memcpy(&row, pieces.data(), sizeof row);
    return row;
}

// Whether a comparison holds in any lane of a row (its lane all ones), and in every lane.
using RowWords = std::array<std::uint64_t, sizeof(PieceRow) / sizeof(std::uint64_t)>;
bool AnyLane(PieceRow holds) {
    RowWords words;
    std::memcpy(words.data(), &holds, sizeof words);
    return (words[0] | words[1]) != 0;
}
bool EveryLane(PieceRow holds) {
    RowWords words;
    std::memcpy(words.data(), &holds, sizeof words);
    return (words[0] & words[1]) == ~std::uint64_t{0};
}

}  // namespace

bool IsSound(const MatchRecord& match) {
    const int players = match.players;
    if (players < MIN_PLAYERS || players > MAX_PLAYERS) return false;
    // Every piece from YARD to FINISH for a player of the match, in its yard for another; and
    // one bit for each player with every piece on the finish.
    PieceRow outside{};
    unsigned finished = 0;
    const auto& farthest = FARTHEST[static_cast<std::size_t>(players - MIN_PLAYERS)];
    for (int player = 0; player < MAX_PLAYERS; ++player) {
        const PieceRow row = RowOf(match.pieces[player]);
        outside |= (row < YARD) | (row > farthest[static_cast<std::size_t>(player)]);
        finished |= (EveryLane(row == FINISH) ? 1u : 0u) << player;
    }
    const int ranks = match.winnerCount;
    if (AnyLane(outside) || match.sixRun < 0 || ranks < 0 || ranks > players - 1) return false;
    // The ranked players, one bit each, are the finished ones, none twice, none outside.
    bool stray = false;
    unsigned ranked = 0;
    for (int k = 0; k < ranks; ++k) {
        const int winner = match.winners[static_cast<std::size_t>(k)];
        const unsigned bit = 1u << (static_cast<unsigned>(winner) % MAX_PLAYERS);
        stray |= static_cast<unsigned>(winner) >= static_cast<unsigned>(players) ||
                 (ranked & bit) != 0;
        ranked |= bit;
    }
    if (stray || ranked != finished) return false;
    if (static_cast<unsigned>(match.turn) >= static_cast<unsigned>(players)) return false;
    return ranks == players - 1 || (finished & (1u << match.turn)) == 0;
}

bool IsSound(const MatchRecord& match, const MatchRoutes& routes, const PieceCells& cells) {
    if (!IsSound(match) || routes.Players() < match.players) return false;
    bool astray = false;
    for (int player = 0; player < match.players; ++player)
        for (int piece = 0; piece < PIECES_PER_PLAYER; ++piece) {
            const int local = match.pieces[player][piece];
            astray |= cells[player][piece] != (local == YARD ? YARD : routes.Cell(player, local));
        }
    return !astray;
}

std::string LocalIndexFault(int player, int piece, int local) {
    return PieceName(player, piece) + " has local index " + std::to_string(local) +
           ", outside " + std::to_string(YARD) + " (its yard) to " + std::to_string(FINISH) +
           " (the finish)";
}

std::optional<std::string> NameRuleBreach(const MatchRecord& match) {
    if (match.players < MIN_PLAYERS || match.players > MAX_PLAYERS)
        return "a match has " + std::to_string(MIN_PLAYERS) + " to " +
               std::to_string(MAX_PLAYERS) + " players, not " + std::to_string(match.players);
    unsigned finished = 0;
    if (auto breach = PieceBreach(match, finished)) return breach;
    if (match.sixRun < 0) return "the six run is " + std::to_string(match.sixRun);
    if (auto breach = RankingBreach(match, finished)) return breach;
    if (!match.InPlay(match.turn))
        return "the turn is on player " + std::to_string(match.turn) +
               ", who is not in the match";
    if (!IsGameOver(match) && (finished & (1u << match.turn)) != 0)
        return "the turn is on player " + std::to_string(match.turn) + ", who has finished";
    return std::nullopt;
}

std::optional<std::string> NameRuleBreach(const MatchRecord& match, const MatchRoutes& routes,
                                          const PieceCells& cells) {
    if (auto breach = NameRuleBreach(match)) return breach;
    if (routes.Players() < match.players)
        return "the board has routes for " + std::to_string(routes.Players()) + " of the " +
               std::to_string(match.players) + " players";
    for (int player = 0; player < match.players; ++player)
        for (int piece = 0; piece < PIECES_PER_PLAYER; ++piece) {
            const int local = match.pieces[player][piece];
            const int cell = cells[player][piece];
            if (local == YARD) {
                if (cell != YARD)
                    return PieceName(player, piece) + " is in its yard but stands on cell " +
                           std::to_string(cell);
                continue;
            }
            const int routeCell = routes.Cell(player, local);
            if (cell != routeCell)
                return PieceName(player, piece) + " at local index " + std::to_string(local) +
                       " stands on cell " + std::to_string(cell) + ", not on its route's cell " +
                       std::to_string(routeCell);
        }
    return std::nullopt;
}

}  // namespace ludo::rules
