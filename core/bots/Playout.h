#pragma once

#include "core/bots/QuickChoice.h"
#include "core/bots/SearchBoard.h"
#include "core/rules/BotTurn.h"
#include "core/rules/CellOccupancy.h"
#include "platform/services/Random.h"

namespace ludo::bots {

// One turn of a search's playing out: the rules' own turn, every player moving by the quick
// choice, the dice drawn from `random`, the search's own source, `cells` kept in step with
// `match`. No rule is checked after it; the rules are checked where matches are really
// played.
inline rules::TurnRecord PlayoutTurn(rules::MatchRecord& match, rules::CellOccupancy& cells,
                                     const SearchBoard& board, platform::Random& random) {
    return rules::PlayTurn(match, cells, board.Routes(), random,
                           [&](const rules::MatchRecord& now, int player, int value,
                               rules::PieceSet movable) {
                               return QuickChoice(now, cells, board, player, value, movable);
                           });
}

}  // namespace ludo::bots
