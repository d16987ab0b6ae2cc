#include "core/rules/Consistency.h"

#include <algorithm>

#include "core/rules/TurnRules.h"

namespace ludo::rules {

namespace {

std::string PieceName(int player, int piece) {
    return "piece " + std::to_string(piece) + " of player " + std::to_string(player);
}

std::string PlayerName(int player) { return "player " + std::to_string(player); }

std::optional<std::string> PieceBreach(const MatchRecord& match) {
    for (int player = 0; player < MAX_PLAYERS; ++player)
        for (int piece = 0; piece < PIECES_PER_PLAYER; ++piece) {
            const int local = match.pieces[player][piece];
            if (!match.InPlay(player)) {
                if (local != YARD)
                    return PieceName(player, piece) + " is at " + std::to_string(local) +
                           ", but the match has " + std::to_string(match.players) + " players";
                continue;
            }
            if (auto fault = LocalIndexFault(player, piece, local)) return fault;
        }
    return std::nullopt;
}

std::optional<std::string> RankingBreach(const MatchRecord& match) {
    if (match.winnerCount < 0 || match.winnerCount > match.players - 1)
        return std::to_string(match.winnerCount) + " players are ranked in a match of " +
               std::to_string(match.players) + "; it ends with one player left";
    const std::span<const int> winners = match.Winners();
    for (std::size_t rank = 0; rank < winners.size(); ++rank) {
        const int winner = winners[rank];
        if (!match.InPlay(winner)) return PlayerName(winner) + " is ranked but not in the match";
        if (std::find(winners.begin(), winners.begin() + static_cast<std::ptrdiff_t>(rank),
                      winner) != winners.begin() + static_cast<std::ptrdiff_t>(rank))
            return PlayerName(winner) + " is ranked twice";
        if (!HasFinished(match, winner))
            return PlayerName(winner) + " is ranked without every piece on the finish";
    }
    for (int player = 0; player < match.players; ++player)
        if (HasFinished(match, player) && !match.IsWinner(player))
            return PlayerName(player) + " has every piece on the finish but is not ranked";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> LocalIndexFault(int player, int piece, int local) {
    if (local >= YARD && local <= FINISH) return std::nullopt;
    return PieceName(player, piece) + " has local index " + std::to_string(local) +
           ", outside " + std::to_string(YARD) + " (its yard) to " + std::to_string(FINISH) +
           " (the finish)";
}

std::optional<std::string> FindRuleBreach(const MatchRecord& match) {
    if (match.players < MIN_PLAYERS || match.players > MAX_PLAYERS)
        return "a match has " + std::to_string(MIN_PLAYERS) + " to " +
               std::to_string(MAX_PLAYERS) + " players, not " + std::to_string(match.players);
    if (auto breach = PieceBreach(match)) return breach;
    if (match.sixRun < 0) return "the six run is " + std::to_string(match.sixRun);
    if (auto breach = RankingBreach(match)) return breach;
    if (!match.InPlay(match.turn))
        return "the turn is on player " + std::to_string(match.turn) +
               ", who is not in the match";
    if (!IsGameOver(match) && HasFinished(match, match.turn))
        return "the turn is on player " + std::to_string(match.turn) + ", who has finished";
    return std::nullopt;
}

std::optional<std::string> FindRuleBreach(const MatchRecord& match, const MatchRoutes& routes,
                                          const PieceCells& cells) {
    if (auto breach = FindRuleBreach(match)) return breach;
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
