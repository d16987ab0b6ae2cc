#pragma once

#include "platform/scene/LayerName.h"
#include "platform/scene/ObjectRef.h"

namespace ludo {

// What the rules read and write of a piece. The visible piece (GamePiece) implements the
// operations; the rules tween its two transforms themselves.
class Piece {
public:
    static constexpr int kYard = -1;
    static constexpr int kFinish = 56;

    virtual ~Piece() = default;

    int playerID = 0;
    int pieceID = 0;
    int currentIndex = kYard;        // -1 in the yard, 0..56 along the route, 56 = finished
    int currentGlobalIndex = kYard;  // the cell, -1 in the yard
    bool isScaleDown = false;        // drawn at half size in a slot of a shared cell

    platform::ObjectRef transformToMove;   // the piece's place on the board
    platform::ObjectRef transformToScale;  // the inner visual, offset and scaled on shared cells

    bool IsOnHome() const { return currentIndex == kYard; }
    bool IsReachedOnDestination() const { return currentIndex == kFinish; }
    bool IsMovable(int diceCount) const {
        if (currentIndex == kYard) return diceCount == 6;
        return currentIndex != kFinish && currentIndex + diceCount < kFinish + 1;
    }

    // The offer of a piece: the spinning plus sign and the click area. Every move switches
    // both off on every piece, while at most four were offered, so the piece remembers what
    // it may still be showing and the others are not asked at all.
    void EnableMovableIndication() {
        mayIndicate_ = true;
        StartMovableIndication();
    }
    void DisableMovableIndication() {
        if (mayIndicate_) mayIndicate_ = StopMovableIndication();
    }
    void EnableCollider() {
        mayBeClickable_ = true;
        SetColliderEnabled(true);
    }
    void DisableCollider() {
        if (!mayBeClickable_) return;
        mayBeClickable_ = false;
        SetColliderEnabled(false);
    }

    virtual void ResetPiecePropertiesOnKill() = 0;
    virtual void SetSortingLayerTo(const platform::LayerName& _sortingLayerName) = 0;

protected:
    Piece() = default;
    Piece(const Piece&) = default;
    Piece& operator=(const Piece&) = default;

    virtual void StartMovableIndication() = 0;
    // Returns whether the indication may still be animating (and so needs asking again).
    virtual bool StopMovableIndication() = 0;
    virtual void SetColliderEnabled(bool enabled) = 0;

private:
    // Not known before the first switch-off: a new piece is asked.
    bool mayIndicate_ = true;
    bool mayBeClickable_ = true;
};

}  // namespace ludo
