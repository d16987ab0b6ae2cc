/*
 * Tells in words the first reason a match record cannot stand as a turn's start, and changes
 * nothing in it. The overload given routes calls the one without and looks at cells only when that
 * finds no fault. Both stop at the first test that fails, so the order of the tests decides which
 * fault is named.
 */
#include "core/rules/TurnStart.h"

#include <cassert>

#include "core/rules/Consistency.h"
#include "core/rules/TurnRules.h"

namespace ludo::rules {

namespace {

// The sixes whose own roll earns the next turn of the run.
constexpr int SIXES_THAT_EARN_A_TURN = 2;

// The first player, after `player`, with a piece on `cell` that walked there.
int OtherWalkerOn(const MatchRecord& match, const MatchRoutes& routes, int player, int cell) {
    // Starting after `player` is enough, since the caller goes up through the players and meets a
    // shared cell first from the lower one.
    for (int other = player + 1; other < match.players; ++other)
        for (const int local : match.pieces[other])
            if (local > 0 && routes.Cell(other, local) == cell) return other;
    return NO_PLAYER;
}

}  // namespace

int SixRunAtATurnStart(const MatchRecord& match) {
    int run = SIXES_THAT_EARN_A_TURN;
    // Each comparison adds 1 or 0: with one of the mover's pieces on FINISH and three of the
    // others' in YARD, the result is 2 + 1 + 3 = 6.
    for (int player = 0; player < match.players; ++player)
        for (const int local : match.pieces[player])
            run += player == match.turn ? local == FINISH : local == YARD;
    return run;
}

std::optional<std::string> FindTurnStartBreach(const MatchRecord& match) {
    if (auto breach = FindRuleBreach(match)) return breach;
    if (IsGameOver(match)) return "the match is over";
    if (match.extraTurn) return "the extra-turn flag is set, which every change of turn clears";
    if (const int most = SixRunAtATurnStart(match); match.sixRun > most)
        return "the six run is " + std::to_string(match.sixRun) + ", more than the " +
               std::to_string(most) + " this match can have as a turn starts";
    return std::nullopt;
}

std::optional<std::string> FindTurnStartBreach(const MatchRecord& match,
                                               const MatchRoutes& routes) {
    if (auto breach = FindTurnStartBreach(match)) return breach;
    // The routes may seat more players than the match but not fewer, as they are asked about each
    // of its players.
    assert(routes.Players() >= match.players);
    for (int player = 0; player < match.players; ++player)
        for (const int local : match.pieces[player]) {
            if (local <= 0 || routes.IsSafe(player, local)) continue;
            const int cell = routes.Cell(player, local);
            if (const int other = OtherWalkerOn(match, routes, player, cell); other != NO_PLAYER)
                return "pieces of players " + std::to_string(player) + " and " +
                       std::to_string(other) + " stand on cell " + std::to_string(cell) +
                       ", which is not safe";
        }
    return std::nullopt;
}

}  // namespace ludo::rules
