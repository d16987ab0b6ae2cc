/*
 * Picks the engine behind a MatchTable, so a caller plays matches alike on either.
 */
#include "app/sim/MatchTable.h"

#include <stdexcept>

#include "app/sim/GameTable.h"
#include "app/sim/KernelTable.h"

namespace ludo {

std::unique_ptr<MatchTable> MakeMatchTable(SimEngine engine, const BoardData& board,
                                           std::uint64_t runSeed, const Lineup& lineup) {
    if (engine == SimEngine::Kernel) return std::make_unique<KernelTable>(board, runSeed, lineup);
    // GameTable is not given the lineup, so other levels would be dropped silently.
    if (!lineup.AllNormal())
        throw std::invalid_argument("the game engine plays the game's rule only");
    return std::make_unique<GameTable>(board, runSeed);
}

}  // namespace ludo
