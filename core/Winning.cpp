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
        if (GameUIRef != nullptr) GameUIRef->EnableWinElementOf(player_id, match_.winnerCount - 1);
    }
    if (rules::IsGameOver(match_)) {
        StartSequence(GameOver());
    } else {
        StartSequence(ChangeTurn());
    }
}

bool GameLogic::IsOnlyBotsLeft() const {
    if (globalPieces.empty()) return false;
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

    const int ranked = match_.winnerCount;
    rules::MatchRecord match = match_;
    // A bot's turn never waits at its start: it rolls as it is offered the die.
    using Step = rules::TurnUnderWay::Step;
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
    PlaceMatch(match);
    // Every piece where the match ends, whole and on its own layer, shared cells arranged.
    for (Piece* piece : globalPieces) {
        Place(*piece, normalPos, noramlScale, normalPieceSortingLayerName, Placing::AtOnce);
        if (piece->IsOnHome()) {
            piece->ResetPiecePropertiesOnKill();
            continue;
        }
        const platform::Vec2 point = CellPoint(piece->currentGlobalIndex);
        piece->transformToMove->localPosition = {point.x, point.y, 0.0f};
    }
    highlightedPieceGlobalIndexList.clear();
    ArrangeEveryCellAtOnce();
    for (int rank = ranked; rank < match_.winnerCount; ++rank) {
        const int player = match_.winners[static_cast<std::size_t>(rank)];
        log_.Write("WINNER ADDED TO THE LIST =>" + std::to_string(player));
        if (GameUIRef != nullptr) GameUIRef->EnableWinElementOf(player, rank);
    }
    StartSequence(GameOver());
}

platform::Sequence GameLogic::GameOver() {
    log_.Write("GAME OVER");
    CheckRules();
    co_await platform::Wait(gameOverPause_);
    if (GameUIRef != nullptr) GameUIRef->ShowGameOverScreen(winnerIndexList);
}

}  // namespace ludo
