#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "app/sim/MatchRecorder.h"
#include "board/BoardData.h"
#include "board/GameDice.h"
#include "board/GamePiece.h"
#include "board/MatchPieces.h"
#include "core/GameLogic.h"
#include "platform/headless/MemoryLog.h"
#include "platform/scene/Scene.h"
#include "platform/sequence/Scheduler.h"
#include "platform/services/Random.h"
#include "platform/tween/TweenSystem.h"

namespace ludo {

// One thread's table: a scene with the pieces and dice of a match, tweens in instant mode, and
// the game's own GameLogic with every player, player 0 included, moved by the bot rule. Plays
// match after match; match i of a run depends on the run's seed and i only.
class MatchTable {
public:
    // `board` must outlive the table. Throws std::invalid_argument if the scene's piece or die
    // objects lack what the game needs.
    MatchTable(const BoardData& board, std::uint64_t runSeed);
    MatchTable(const MatchTable&) = delete;
    MatchTable& operator=(const MatchTable&) = delete;

    // Plays match `matchIndex` to its end. The recorder holds its figures, or the first rule
    // it broke.
    const MatchRecorder& Play(std::uint64_t matchIndex);

private:
    // Game time run between checks of the roll cap: a match that never ends stops there.
    static constexpr double CHUNK_SECONDS = 600.0;

    void Run();

    const BoardData& board_;
    std::uint64_t runSeed_;
    PlayerCount playerCount_;

    platform::Scene scene_;
    platform::TweenSystem tweens_{platform::TweenMode::Instant};
    platform::SeededRandom random_{0};
    platform::NullLog log_;
    MatchRecorder recorder_;
    // Both made anew for every match, so each match starts from a fresh engine on a clock at
    // zero, whichever matches the table played before; the clock of a long run never nears
    // the end of its range.
    std::optional<platform::Scheduler> scheduler_;
    std::optional<GameLogic> logic_;

    MatchPieces pieces_;
    std::vector<GameDice*> playerDice_;  // by player
    std::array<const platform::Sprite*, 4> pictures_{};
};

}  // namespace ludo
