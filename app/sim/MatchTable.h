#pragma once

#include <cstdint>
#include <memory>

#include "app/sim/Lineup.h"
#include "app/sim/PlayedMatch.h"
#include "app/sim/SimOptions.h"
#include "board/BoardData.h"

namespace ludo {

// One thread's player of whole matches, every player a computer player, on one engine.
// Match i of a run depends on the run's seed and i only, never on the matches the table
// played before.
class MatchTable {
public:
    virtual ~MatchTable() = default;

    // Plays match `matchIndex` to its end.
    virtual const PlayedMatch& Play(std::uint64_t matchIndex) = 0;
    // Whether the matches played from now on keep every turn.
    void KeepTurns(bool keep) { keepTurns_ = keep; }

protected:
    bool keepTurns_ = false;
};

// A table of `engine` for matches of `lineup` on `board`, which must outlive it. Throws
// std::invalid_argument if the game's piece or die objects lack what the game needs, or the
// game is to play another level than its own rule.
std::unique_ptr<MatchTable> MakeMatchTable(SimEngine engine, const BoardData& board,
                                           std::uint64_t runSeed, const Lineup& lineup = {});

}  // namespace ludo
