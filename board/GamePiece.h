#pragma once

#include <memory>

#include "core/DrawLayer.h"
#include "core/GameLogic.h"
#include "core/Piece.h"
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Sprite.h"
#include "platform/tween/TweenSystem.h"

namespace ludo {

// One piece on the board: its rule state (Piece), its coloured image with shadow, the spinning
// plus sign that marks a piece on offer, and its circular click area. Lives on the root of a
// copy of the piece template; transformToMove is that root.
class GamePiece final : public platform::Component, public Piece {
public:
    explicit GamePiece(platform::TweenSystem& tweens) : tweens_(tweens) {}

    // Scene data of the template (objects carrying the named renderer or click area).
    platform::ObjectRef pieceColorRenderer;
    platform::ObjectRef pieceShadowRenderer;
    platform::ObjectRef piecePlusSignRenderer;
    platform::ObjectRef piecePlusSign;
    platform::ObjectRef pieceCollider;

    void SetPieceProperties(const platform::Sprite* sprite, platform::Vec2 homeposition,
                            GameLogic* gameLogicRef, int playerid, int pieceid);
    // Back to the state of a fresh copy of `pieceTemplate` as far as a match changes it: out
    // of the yard-and-route state, inner visual unscaled and centred, on the template's layers.
    // Lets one set of pieces serve match after match.
    void ResetLike(const GamePiece& pieceTemplate);
    void HandleClick();
    void EnableMovableIndication() override;
    void DisableMovableIndication() override;
    void EnableCollider() override;
    void DisableCollider() override;
    void ResetPiecePropertiesOnKill() override;
    void SetSortingLayerTo(DrawLayer _sortingLayerName) override;

    platform::Vec2 HomePosition() const { return homePosition; }

    std::unique_ptr<platform::Component> Clone(const platform::RefMap& map) const override;
    void OnClick() override { HandleClick(); }

private:
    // Throws std::invalid_argument naming the first missing piece of template data.
    void CheckSceneData() const;

    platform::TweenSystem& tweens_;
    platform::Vec2 homePosition{};
    GameLogic* GameLogicRef = nullptr;
};

}  // namespace ludo
