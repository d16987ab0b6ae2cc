#include "core/rules/BotTurn.h"

#include "core/rules/BotChoice.h"
#include "core/rules/MoveRules.h"
#include "core/rules/TurnRules.h"

namespace ludo::rules {

TurnRecord PlayBotTurn(MatchRecord& match, const MatchRoutes& routes, platform::Random& random,
                       MatchDice* dice, WantedFace wanted) {
    CellOccupancy cells(match, routes);
    return PlayBotTurn(match, cells, routes, random, dice, wanted);
}

TurnRecord PlayBotTurn(MatchRecord& match, CellOccupancy& cells, const MatchRoutes& routes,
                       platform::Random& random, MatchDice* dice, WantedFace wanted) {
    const int player = match.turn;
    const DieRoll roll = RollDie(match, player, random, wanted);
    ApplyRoll(match, roll);
    if (dice != nullptr) (*dice)[static_cast<std::size_t>(player)].Count(roll);
    return FinishBotTurn(match, cells, routes, roll.value);
}

TurnRecord FinishBotTurn(MatchRecord& match, CellOccupancy& cells, const MatchRoutes& routes,
                         int value) {
    TurnRecord turn;
    turn.player = match.turn;
    turn.value = value;
    const PieceSet movable = MovablePieces(match, turn.player, value);
    if (!movable.Empty()) {
        turn.piece = BotChoice(match, cells, routes, turn.player, value, movable);
        turn.captures =
            ApplyMove(match, cells, routes, turn.player, turn.piece, value).captured.Count();
    }
    turn.winner = EndTurn(match);
    return turn;
}

int EndTurn(MatchRecord& match) {
    int ranked = NO_PLAYER;
    if (IsNewWinner(match, match.turn)) {
        RecordWinner(match, match.turn);
        ranked = match.turn;
    }
    if (!IsGameOver(match)) ApplyTurnChange(match, ChangeOfTurn(match));
    return ranked;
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
