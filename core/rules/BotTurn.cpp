#include "core/rules/BotTurn.h"

#include "core/rules/BotChoice.h"

namespace ludo::rules {

namespace {

// BotChoice as a chooser of FinishTurn, over the occupancy kept beside the match.
auto BotChooser(CellOccupancy& cells, const MatchRoutes& routes) {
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

TurnRecord FinishBotTurn(MatchRecord& match, CellOccupancy& cells, const MatchRoutes& routes,
                         int value) {
    return FinishTurn(match, cells, routes, value, BotChooser(cells, routes));
}

void PlayOut(MatchRecord& match, const MatchRoutes& routes, platform::Random& random,
             TurnUnderWay turn, MatchDice* dice, WantedFace wanted) {
    if (IsGameOver(match)) return;
    CellOccupancy cells(match, routes);
    if (turn.step == TurnUnderWay::Step::Rolled) FinishBotTurn(match, cells, routes, turn.value);
    if (turn.step == TurnUnderWay::Step::Moved) EndTurn(match);
    for (bool first = true; !IsGameOver(match); first = false)
        PlayBotTurn(match, cells, routes, random, dice, first ? wanted : WantedFace{});
}

}  // namespace ludo::rules
