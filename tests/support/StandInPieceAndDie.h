#pragma once

#include "core/Die.h"
#include "core/Piece.h"

namespace ludo::testsupport {

// A piece and a die of the rules alone: they draw nothing and take no taps, so a test sets
// their state by hand.
class StandInPiece final : public Piece {
public:
    void EnableMovableIndication() override {}
    void DisableMovableIndication() override {}
    void EnableCollider() override {}
    void DisableCollider() override {}
    void ResetPiecePropertiesOnKill() override {}
    void SetSortingLayerTo(DrawLayer) override {}
};

class StandInDie final : public Die {
public:
    void EnableCollider() override {}
    void DisableCollider() override {}
    void ShowDice() override {}
    void HideDice() override {}
    void PlayTapDiceTween() override {}
    void PlayRollDiceTween(int) override {}
    void HandleClick() override {}
};

}  // namespace ludo::testsupport
