#include "core/rules/BotTurn.h"

#include "core/rules/BotChoice.h"
#include "core/rules/TurnRules.h"

namespace ludo::rules {

TurnRecord PlayBotTurn(MatchRecord& match, const MatchRoutes& routes, platform::Random& random,
                       MatchDice* dice) {
    CellOccupancy cells(match, routes);
    return PlayBotTurn(match, cells, routes, random, dice);
}

TurnRecord PlayBotTurn(MatchRecord& match, CellOccupancy& cells, const MatchRoutes& routes,
                       platform::Random& random, MatchDice* dice) {
    return PlayTurn(
        match, cells, routes, random,
        [&](const MatchRecord& now, int player, int value, PieceSet movable) {
            return BotChoice(now, cells, routes, player, value, movable);
        },
        dice);
}

}  // namespace ludo::rules
