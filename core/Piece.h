#pragma once

#include "core/DrawLayer.h"
#include "core/rules/MatchRecord.h"
#include "core/rules/MoveRules.h"
#include "platform/scene/ObjectRef.h"

namespace ludo {

// What the rules engine shows on a piece: where it stands, its size and its offer. The match's
// own place of every piece is the rules' record; the index fields follow it step by step as a
// walk shows a move (GameLogic::ShowPieceAt). The visible piece (GamePiece) implements the
// operations; the engine tweens its two transforms itself.
class Piece {
public:
    virtual ~Piece() = default;

    int playerID = 0;
    int pieceID = 0;
    int currentIndex = rules::YARD;        // rules::YARD, or 0 to rules::FINISH along the route
    int currentGlobalIndex = rules::YARD;  // the cell, rules::YARD in the yard
    bool isScaleDown = false;              // drawn at half size in a slot of a shared cell

    platform::ObjectRef transformToMove;   // the piece's place on the board
    platform::ObjectRef transformToScale;  // the inner visual, offset and scaled on shared cells

    bool IsOnHome() const { return currentIndex == rules::YARD; }
    bool IsReachedOnDestination() const { return currentIndex == rules::FINISH; }
    bool IsMovable(int diceCount) const { return rules::IsMovable(currentIndex, diceCount); }

    // The offer of a piece: the spinning plus sign and the click area.
    virtual void EnableMovableIndication() = 0;
    virtual void DisableMovableIndication() = 0;
    virtual void EnableCollider() = 0;
    virtual void DisableCollider() = 0;
    virtual void ResetPiecePropertiesOnKill() = 0;
    virtual void SetSortingLayerTo(DrawLayer _sortingLayerName) = 0;

protected:
    Piece() = default;
    Piece(const Piece&) = default;
    Piece& operator=(const Piece&) = default;
};

}  // namespace ludo
