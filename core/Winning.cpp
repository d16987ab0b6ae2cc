/*
 * Closes a turn and, in time, the match. FinishPlayerTurn ranks a player who has just finished and
 * then starts GameOver or ChangeTurn. PlayOutAtOnce is the short way to the same end once bots
 * alone are left: it stops what is running, plays the rest on a copy without animation, and then
 * starts GameOver too.
 */
#include <string>

#include "core/GameLogic.h"
#include "core/rules/BotTurn.h"
#include "core/rules/TurnRules.h"

namespace ludo {

bool GameLogic::IsUserWin(int playerid) const { return rules::HasFinished(match_, playerid); }

void GameLogic::FinishPlayerTurn(int player_id) {
    if (rules::IsNewWinner(match_, player_id)) {
        log_.Write("WINNER ADDED TO THE LIST =>" + std::to_string(player_id));
        rules::RecordWinner(match_, player_id);
        ShowTurn();
        // The count already includes this player, so the first winner gets place 0.
        if (GameUIRef != nullptr) GameUIRef->EnableWinElementOf(player_id, match_.winnerCount - 1);
    }
    // Tested after the winner is recorded, since that winner may be the one who ends the match.
    if (rules::IsGameOver(match_)) {
        StartSequence(GameOver());
    } else {
        StartSequence(ChangeTurn());
    }
}

// A match made elsewhere ends there, at the pace of its source.
bool GameLogic::IsOnlyBotsLeft() const {
    if (globalPieces.empty() || MatchSourceRef != nullptr) return false;
    // A human who is already ranked does not hold the match up.
    for (int player = 0; player < CURRENT_PLAYER_COUNT; ++player)
        if (!IsBot(player) && !match_.IsWinner(player)) return false;
    return true;
}

void GameLogic::PlayOutAtOnce() {
    if (!IsOnlyBotsLeft() || rules::IsGameOver(match_)) return;
    // Nothing of the match acts any more: its steps, its walks and its animations.
    CancelMatchSequences();
    tweens_.CancelAll(false);
    walksBackRunning_ = 0;
    DisableClickOfAllDice();
    DisableClickOfAllPiece();
    DisableIndicationOfAllPiece();

    rules::MatchRecord match = match_;
    // A bot's turn never waits at its start: it rolls as it is offered the die.
    using Step = rules::TurnUnderWay::Step;
    // A roll still waiting for its move resumes at Step::Rolled: a 4 already applied to the match
    // is moved, not rolled again.
    const rules::TurnUnderWay turn{rollAwaitsMove_ ? Step::Rolled : Step::Moved,
                                   CURRENT_DICE_COUNT};
    rules::CellOccupancy cells(match, routes_);
    rules::PlayOut(
        match, cells, routes_, random_, turn,
        [&](const rules::MatchRecord& now, int player, int value, rules::PieceSet movable) {
            return computer_->ChoosePiece(now, cells, player, value, movable);
        },
        &diceCounts_, {isTestingWithWantedDice, currentWantedRolledDiceFaceCount});
    rollAwaitsMove_ = false;
    isTestingWithWantedDice = false;
    StandAt(match);
    StartSequence(GameOver());
}

platform::Sequence GameLogic::GameOver() {
    log_.Write("GAME OVER");
    CheckRules();
    if (MatchSourceRef != nullptr) MatchSourceRef->AwaitEnd();
    co_await platform::Wait(gameOverPause_);
    if (GameUIRef != nullptr) GameUIRef->ShowGameOverScreen(winnerIndexList);
}

}  // namespace ludo
