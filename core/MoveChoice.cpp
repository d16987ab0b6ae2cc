#include <cassert>

#include "core/GameLogic.h"

namespace ludo {

void GameLogic::CollectCandidates(int player, int diceCount) {
    candidates_.clear();
    for (Piece* piece : PiecesOf(player))
        if (piece->IsMovable(diceCount)) candidates_.push_back(piece);
}

void GameLogic::FindMovablePiece(int _playerID, int _currentRolledDice) {
    CollectCandidates(_playerID, _currentRolledDice);
    if (candidates_.size() == 1) {
        MovePiece(_playerID, candidates_.front()->pieceID);
        return;
    }
    if (candidates_.empty()) {
        log_.Write("PASS THE TURN");
        StartSequence(ChangeTurn());
        return;
    }
    for (Piece* piece : candidates_) {
        piece->EnableMovableIndication();
        piece->EnableCollider();
        // A shrunk piece grows back to the centre of its cell so it can be told apart.
        if (piece->isScaleDown) {
            Place(*piece, normalPos, noramlScale, highlightedSortingLayerName);
            highlightedPieceGlobalIndexList.push_back(piece->currentGlobalIndex);
        }
    }
}

void GameLogic::FindAndMoveBotPiece(int _playerID, int _currentRolledDice) {
    CollectCandidates(_playerID, _currentRolledDice);
    if (candidates_.empty()) {
        StartSequence(ChangeTurn());
        return;
    }
    if (candidates_.size() == 1) {
        MovePiece(_playerID, candidates_.front()->pieceID);
        return;
    }
    // All three tests on one piece before the next is looked at: the first piece that passes
    // any of them moves.
    for (const Piece* piece : candidates_) {
        if (IsAbleToKillOtherPlayerPiece(*piece, _currentRolledDice) ||
            IsAbleToMoveOutFromHome(*piece, _currentRolledDice) ||
            IsAbleToMoveToSafeHouse(*piece, _currentRolledDice)) {
            MovePiece(_playerID, piece->pieceID);
            return;
        }
    }
    MovePiece(_playerID, GetHighPosPiece(candidates_)->pieceID);
}

bool GameLogic::IsAbleToKillOtherPlayerPiece(const Piece& current_piece,
                                             int current_rolledDice) const {
    const int landing =
        LocalIndexToGlobalIndex(current_piece.playerID, current_piece.currentIndex + current_rolledDice);
    if (IsSafeCell(landing)) return false;
    for (const Piece* piece : globalPieces)
        if (piece->currentGlobalIndex == landing && piece->playerID != current_piece.playerID)
            return true;
    return false;
}

bool GameLogic::IsAbleToMoveOutFromHome(const Piece& current_piece, int current_rolledDice) const {
    return current_piece.IsOnHome() && current_rolledDice == 6;
}

bool GameLogic::IsAbleToMoveToSafeHouse(const Piece& current_piece, int current_rolledDice) const {
    return IsSafeCell(LocalIndexToGlobalIndex(current_piece.playerID,
                                              current_piece.currentIndex + current_rolledDice));
}

Piece* GameLogic::GetHighPosPiece(const std::vector<Piece*>& current_pieces) const {
    Piece* highest = nullptr;
    for (Piece* piece : current_pieces)
        if (highest == nullptr || piece->currentIndex > highest->currentIndex) highest = piece;
    assert(highest != nullptr);
    return highest;
}

}  // namespace ludo
