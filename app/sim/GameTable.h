#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "app/sim/GameRecorder.h"
#include "app/sim/MatchTable.h"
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

// Matches through the game itself: a scene with the pieces and dice of a match, tweens in
// instant mode, and the game's own GameLogic with every player, player 0 included, moved by
// the bot rule, every wait run at once.
class GameTable final : public MatchTable {
public:
    GameTable(const BoardData& board, std::uint64_t runSeed);
    GameTable(const GameTable&) = delete;
    GameTable& operator=(const GameTable&) = delete;

    const PlayedMatch& Play(std::uint64_t matchIndex) override;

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
    PlayedMatch played_;
    GameRecorder recorder_;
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
