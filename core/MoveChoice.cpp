/*
 * Turns a roll into a move, an offer or a passed turn. The tapping player's path and the bot's
 * both take the movable pieces from the rules by the match record. An empty set passes the turn;
 * otherwise the move goes through MovePiece or, when a match source is set, waits until the source
 * gives it. The queries at the end answer single questions about pieces by the same rules.
 */
#include <cassert>

#include "core/GameLogic.h"
#include "core/rules/BotChoice.h"
#include "core/rules/CellOccupancy.h"
#include "core/rules/MoveRules.h"

namespace ludo {

void GameLogic::CollectCandidates(rules::PieceSet movable) {
    candidates_.clear();
    for (const int member : movable) candidates_.push_back(globalPieces[static_cast<std::size_t>(member)]);
}

// MovePiece checks and moves by CURRENT_DICE_COUNT, so the roll passed in must be that same
// number.
void GameLogic::FindMovablePiece(int _playerID, int _currentRolledDice) {
    CollectCandidates(rules::MovablePieces(match_, _playerID, _currentRolledDice));
    if (candidates_.size() == 1) {
        // Played elsewhere, the only piece moves by itself there too.
        if (MatchSourceRef != nullptr) {
            MatchSourceRef->AwaitMove(_playerID);
        } else {
            MovePiece(_playerID, candidates_.front()->pieceID);
        }
        return;
    }
    if (candidates_.empty()) {
        // No StartMove follows to clear this flag, so it is cleared here; a match source is not
        // asked for a move either.
        rollAwaitsMove_ = false;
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
            // Two shrunk pieces on one cell enter that cell twice.
            highlightedPieceGlobalIndexList.push_back(piece->currentGlobalIndex);
        }
    }
    if (MatchSourceRef != nullptr) MatchSourceRef->AwaitMove(_playerID);
}

void GameLogic::FindAndMoveBotPiece(int _playerID, int _currentRolledDice) {
    const rules::PieceSet movable = rules::MovablePieces(match_, _playerID, _currentRolledDice);
    if (movable.Empty()) {
        rollAwaitsMove_ = false;
        StartSequence(ChangeTurn());
        return;
    }
    if (MatchSourceRef != nullptr) {
        MatchSourceRef->AwaitMove(_playerID);
        return;
    }
    const rules::CellOccupancy cells(match_, routes_);
    MovePiece(_playerID,
              computer_->ChoosePiece(match_, cells, _playerID, _currentRolledDice, movable));
}

// The mover's place is the index shown on the piece, the others' come from the record; during a
// walk the record is already ahead of the piece.
bool GameLogic::IsAbleToKillOtherPlayerPiece(const Piece& current_piece,
                                             int current_rolledDice) const {
    return rules::CanCapture(match_, routes_, current_piece.playerID, current_piece.currentIndex,
                             current_rolledDice);
}

bool GameLogic::IsAbleToMoveOutFromHome(const Piece& current_piece, int current_rolledDice) const {
    return rules::LeavesYard(current_piece.currentIndex, current_rolledDice);
}

bool GameLogic::IsAbleToMoveToSafeHouse(const Piece& current_piece, int current_rolledDice) const {
    return rules::ReachesSafeCell(routes_, current_piece.playerID, current_piece.currentIndex,
                                  current_rolledDice);
}

Piece* GameLogic::GetHighPosPiece(const std::vector<Piece*>& current_pieces) const {
    assert(!current_pieces.empty());
    return *rules::FarthestAhead(current_pieces.begin(), current_pieces.end(),
                                 [](const Piece* piece) { return piece->currentIndex; });
}

}  // namespace ludo
