#pragma once

#include <array>
#include <vector>

#include "app/sim/PlayedMatch.h"
#include "core/GameLogic.h"
#include "core/GameScreens.h"
#include "core/InterstitialAds.h"
#include "core/SoundEffects.h"
#include "core/rules/BotTurn.h"

namespace ludo {

// Watches a match of the game's own GameLogic through what it shows: a roll opens a turn, a
// piece that stepped by the next roll is the turn's move, a capture sound a capture, a badge a
// ranking, and the game-over screen the places. At every roll it checks the rules'
// invariants on the match as the game holds it, pieces' cells included.
class GameRecorder final : public SoundEffects, public GameScreens, public InterstitialAds {
public:
    void Begin(const GameLogic& logic, PlayedMatch& played);
    // After the match's sequences ran dry: the match must have ended.
    void End();

    void PieceMove() override {}
    void DiceUnRoll() override;
    void DiceRoll() override {}
    void PieceAtFinalHome() override {}
    void PieceCaptured() override { ++turn_.captures; }

    void EnableWinElementOf(int winIndex, int winRank) override;
    void ShowGameOverScreen(std::vector<int>& winnerList) override;

    void ShowInterstitial() override {}

private:
    void CheckRules();
    // Counts the open turn, with the piece of the roller that moved since the roll.
    void CloseTurn();

    const GameLogic* logic_ = nullptr;
    PlayedMatch* played_ = nullptr;
    bool turnOpen_ = false;
    bool ended_ = false;
    rules::TurnRecord turn_;
    std::array<int, rules::PIECES_PER_PLAYER> rollerAtRoll_{};
    std::vector<int> badges_;  // players, as their badges were shown
};

}  // namespace ludo
