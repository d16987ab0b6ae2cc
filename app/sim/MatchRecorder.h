#pragma once

#include <span>
#include <string>
#include <vector>

#include "app/sim/MatchResult.h"
#include "core/GameLogic.h"
#include "core/GameScreens.h"
#include "core/InterstitialAds.h"
#include "core/SoundEffects.h"

namespace ludo {

// Watches one match through what the rules show of it: a roll is a turn, a capture is a
// capture, a roll after which no piece stepped is a passed turn, and the game-over screen gives
// the places. On the way it checks the rules' invariants cheaply, keeping the first breach.
class MatchRecorder final : public SoundEffects, public GameScreens, public InterstitialAds {
public:
    // A match still rolling after this many rolls is taken not to end.
    static constexpr int MAX_ROLLS = 20'000;

    void Begin(const GameLogic& logic);
    // After the match's sequences ran dry: the match must have ended.
    void End();

    bool Ended() const { return ended_; }
    bool Failed() const { return !violation_.empty(); }
    const std::string& Violation() const { return violation_; }
    const MatchResult& Result() const { return result_; }

    void PieceMove() override { movedSinceRoll_ = true; }
    void DiceUnRoll() override;
    void DiceRoll() override {}
    void PieceAtFinalHome() override {}
    void PieceCaptured() override { ++result_.captures; }

    void EnableWinElementOf(int winIndex, int winRank) override;
    void ShowGameOverScreen(std::vector<int>& winnerList) override;

    void ShowInterstitial() override {}

private:
    void Fail(const std::string& what);
    void CheckPieces(std::span<Piece* const> pieces);
    bool IsWinner(int player) const;

    const GameLogic* logic_ = nullptr;
    MatchResult result_;
    std::vector<int> winners_;  // as the badges were shown
    bool movedSinceRoll_ = true;
    bool ended_ = false;
    std::string violation_;
};

}  // namespace ludo
