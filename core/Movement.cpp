#include <cassert>

#include "core/GameLogic.h"
#include "core/rules/MoveRules.h"

namespace ludo {

void GameLogic::MovePiece(int playerId, int pieceId) {
    assert(playerId >= 0 && playerId < static_cast<int>(currentPlayerPieces.size()));
    assert(pieceId >= 0 && pieceId < 4);
    assert(rules::IsMovable(match_.pieces[playerId][pieceId], CURRENT_DICE_COUNT));
    // Played elsewhere, a tap asks for the move; the offers stay until it comes (GiveMove).
    if (MatchSourceRef != nullptr) {
        DisableClickOfAllPiece();
        MatchSourceRef->AskMove(playerId, pieceId);
        return;
    }
    StartMove(playerId, pieceId);
}

void GameLogic::StartMove(int playerId, int pieceId) {
    rollAwaitsMove_ = false;
    DisableClickOfAllPiece();
    DisableIndicationOfAllPiece();
    StartSequence(Move(playerId, pieceId, CURRENT_DICE_COUNT));
}

void GameLogic::TweenPieceTo(const Piece& piece, int globalIndex, float duration,
                             platform::Ease ease) {
    const platform::Vec2 point = CellPoint(globalIndex);
    tweens_.Move(piece.transformToMove, {point.x, point.y, 0.0f},
                 {.duration = duration, .ease = ease});
}

platform::Sequence GameLogic::Move(int player_id, int piece_id, int rolledDiceFaceCount) {
    Piece& piece = *currentPlayerPieces[player_id][piece_id];
    const int from = match_.pieces[player_id][piece_id];
    moveShown_ = rules::ApplyMove(match_, routes_, player_id, piece_id, rolledDiceFaceCount);

    if (from == rules::YARD) {
        const int entry = LocalIndexToGlobalIndex(player_id, moveShown_.landing);
        TweenPieceTo(piece, entry, SPEED_FOR_PIECEMOVE, platform::Ease::OutCirc);
        ShowPieceAt(piece, moveShown_.landing);
        if (AudioFXRef != nullptr) AudioFXRef->PieceMove();
        co_await platform::Wait(WAITTIME_FOR_PIECEMOVE);
        PieceArrangmentOnGrid(entry);
        FinishPlayerTurn(player_id);
        co_return;
    }

    const int currentMoveIndexStart = from + 1;
    const int currentMoveIndexStop = moveShown_.landing;
    const int tempGlobalIndex = piece.currentGlobalIndex;

    PieceArrangmentOfHighlightedPieces(tempGlobalIndex);
    if (piece.isScaleDown) {
        Place(piece, normalPos, noramlScale, movingPieceSortingLayerName);
        co_await platform::Wait(WAITTIME_FOR_SCALEUPDOWN);
    } else {
        piece.SetSortingLayerTo(movingPieceSortingLayerName);
    }

    for (int step = currentMoveIndexStart; step <= currentMoveIndexStop; ++step) {
        TweenPieceTo(piece, LocalIndexToGlobalIndex(player_id, step), SPEED_FOR_PIECEMOVE,
                     platform::Ease::OutCirc);
        ShowPieceAt(piece, step);
        if (AudioFXRef != nullptr) AudioFXRef->PieceMove();
        // The mover already stands on its next cell: only those left behind are re-placed.
        if (step == currentMoveIndexStart) PieceArrangmentOnGrid(tempGlobalIndex);
        co_await platform::Wait(WAITTIME_FOR_PIECEMOVE);
    }

    if (moveShown_.finishes) {
        if (AudioFXRef != nullptr) AudioFXRef->PieceAtFinalHome();
        ShowTurn();
    }
    DiscoverKillPossibilities(player_id, piece.currentGlobalIndex);
}

void GameLogic::DiscoverKillPossibilities(int player_id, int global_index) {
    if (routes_.IsSafeCell(global_index)) {
        PieceArrangmentOnGrid(global_index);
        FinishPlayerTurn(player_id);
        return;
    }

    cellPieces_.clear();
    for (Piece* piece : PiecesOf(player_id))
        if (piece->currentGlobalIndex == global_index) cellPieces_.push_back(piece);
    capturedPieces_.clear();
    for (const int member : moveShown_.captured)
        capturedPieces_.push_back(globalPieces[static_cast<std::size_t>(member)]);
    if (cellPieces_.size() == 1) {
        PieceArrangmentPatternONE(cellPieces_);
    } else if (cellPieces_.size() == 2) {
        PieceArrangmentPatternTWO(cellPieces_);
    } else {
        PieceArrangmentPatternTHREE(cellPieces_);
    }

    if (capturedPieces_.empty()) {
        FinishPlayerTurn(player_id);
        return;
    }
    // The turn ends with the last walk back, so the next move never meets a piece that is
    // still on its way to the yard.
    assert(walksBackRunning_ == 0);
    walksBackRunning_ = static_cast<int>(capturedPieces_.size());
    for (std::size_t k = 0; k < capturedPieces_.size(); ++k) {
        Piece& captured = *capturedPieces_[k];
        if (captured.isScaleDown) {
            Place(captured, normalPos, noramlScale, movingPieceSortingLayerName);
        } else {
            captured.SetSortingLayerTo(movingPieceSortingLayerName);
        }
        StartSequence(
            k == 0 ? BackwardMove(captured.playerID, captured.pieceID)
                   : BackwardMoveWhenKillCountMoreThenOne(captured.playerID, captured.pieceID));
    }
}

platform::Sequence GameLogic::BackwardMove(int player_id, int piece_id) {
    Piece& piece = *currentPlayerPieces[player_id][piece_id];
    const int currentMoveIndexStop = 0;

    if (AudioFXRef != nullptr) AudioFXRef->PieceCaptured();
    for (int step = piece.currentIndex - 1; step >= currentMoveIndexStop; --step) {
        TweenPieceTo(piece, LocalIndexToGlobalIndex(player_id, step), SPEED_FOR_PIECEMOVE_BACKWARD,
                     platform::Ease::Linear);
        ShowPieceAt(piece, step);
        co_await platform::Wait(WAITTIME_FOR_PIECEMOVE_BACKWARD);
    }
    // The hop into the yard is the piece's own; the yard's index is the match's.
    piece.ResetPiecePropertiesOnKill();
    ShowPieceAt(piece, rules::YARD);
    co_await platform::Wait(WAITTIME_FOR_PIECEMOVE_BACKWARD);
    // The capture's extra turn shows once the piece is home.
    ShowTurn();
    // Whichever walk back of the capture ends last ends the turn.
    assert(walksBackRunning_ > 0);
    if (--walksBackRunning_ == 0) FinishPlayerTurn(player_id);
}

// Every walk back of a capture is counted, so a further captured piece walks back exactly as
// the first does.
platform::Sequence GameLogic::BackwardMoveWhenKillCountMoreThenOne(int player_id, int piece_id) {
    return BackwardMove(player_id, piece_id);
}

}  // namespace ludo
