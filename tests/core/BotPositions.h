#pragma once

#include <cstdint>
#include <vector>

#include "core/rules/BotTurn.h"
#include "core/rules/CellOccupancy.h"
#include "core/rules/MatchRecord.h"
#include "core/rules/MatchRoutes.h"
#include "core/rules/PieceSet.h"
#include "core/rules/TurnRules.h"
#include "platform/services/Random.h"

namespace ludo::coretest {

// A match with a roll just made: what a computer player is asked to choose in.
struct BotPosition {
    rules::MatchRecord match;  // the roll applied
    rules::CellOccupancy cells;  // in step with the match
    int value = 0;
    rules::PieceSet movable;   // not empty
};

// Positions met in matches of every player count whose moves are picked at random, so they
// hold captures, crowded cells, full and empty yards and ranked players: `count` of them,
// from `seed`.
inline std::vector<BotPosition> RandomPositions(int count, std::uint64_t seed,
                                                const std::vector<rules::MatchRoutes>& routes) {
    std::vector<BotPosition> positions;
    platform::SeededRandom dice(seed);
    platform::SeededRandom picks(seed + 1);
    while (static_cast<int>(positions.size()) < count) {
        const int players = picks.Range(rules::MIN_PLAYERS, rules::MAX_PLAYERS + 1);
        rules::MatchRecord match = rules::MatchRecord::Start(players);
        rules::CellOccupancy cells;
        while (!rules::IsGameOver(match) && static_cast<int>(positions.size()) < count)
            rules::PlayTurn(match, cells, routes[static_cast<std::size_t>(players)], dice,
                            [&](const rules::MatchRecord& now, int, int value,
                                rules::PieceSet movable) {
                                if (picks.Range(0, 4) == 0)
                                    positions.push_back({now, cells, value, movable});
                                int pick = picks.Range(0, movable.Count());
                                for (const int member : movable)
                                    if (pick-- == 0) return rules::PieceSet::PieceOf(member);
                                return rules::NO_PIECE;
                            });
    }
    return positions;
}

}  // namespace ludo::coretest
