/*
 * Plays turns with BotChoice plugged into the templates PlayTurn and PlayOut, which do the
 * rolling, moving and turn change. The overloads that take no occupancy build one from the record
 * first.
 */
#include "core/rules/BotTurn.h"

#include "core/rules/BotChoice.h"

namespace ludo::rules {

namespace {

// BotChoice as a chooser of PlayTurn, over the occupancy kept beside the match.
auto BotChooser(CellOccupancy& cells, const MatchRoutes& routes) {
    // Captured by reference, so each choice sees the occupancy as earlier moves left it; the
    // chooser must not outlive cells or routes.
    return [&cells, &routes](const MatchRecord& now, int player, int value, PieceSet movable) {
        return BotChoice(now, cells, routes, player, value, movable);
    };
}

}  // namespace

TurnRecord PlayBotTurn(MatchRecord& match, const MatchRoutes& routes, platform::Random& random,
                       MatchDice* dice, WantedFace wanted) {
    CellOccupancy cells(match, routes);
    return PlayBotTurn(match, cells, routes, random, dice, wanted);
}

TurnRecord PlayBotTurn(MatchRecord& match, CellOccupancy& cells, const MatchRoutes& routes,
                       platform::Random& random, MatchDice* dice, WantedFace wanted) {
    return PlayTurn(match, cells, routes, random, BotChooser(cells, routes), dice, wanted);
}

void PlayOut(MatchRecord& match, const MatchRoutes& routes, platform::Random& random,
             TurnUnderWay turn, MatchDice* dice, WantedFace wanted) {
    // Built once and kept in step through the whole playout.
    CellOccupancy cells(match, routes);
    PlayOut(match, cells, routes, random, turn, BotChooser(cells, routes), dice, wanted);
}

}  // namespace ludo::rules
