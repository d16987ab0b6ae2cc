/*
 * Builds the scene-based table for SimEngine::Game and the rules-only table for any other value;
 * the caller owns the result.
 */
#include "app/sim/MatchTable.h"

#include "app/sim/GameTable.h"
#include "app/sim/KernelTable.h"

namespace ludo {

std::unique_ptr<MatchTable> MakeMatchTable(SimEngine engine, const BoardData& board,
                                           std::uint64_t runSeed) {
    if (engine == SimEngine::Game) return std::make_unique<GameTable>(board, runSeed);
    return std::make_unique<KernelTable>(board, runSeed);
}

}  // namespace ludo
