/*
 * Carries out on screen what the game logic decides for a piece. For each match MatchPieces calls
 * ResetLike for the rule state, inner visual and layers, then SetPieceProperties for yard spot,
 * picture and ids. From then on a click passes those ids to MovePiece, while the indication and
 * collider methods mark the piece as on offer or not. Whether the plus sign is turning is asked of
 * the tween system; no flag is kept here.
 */
#include "board/GamePiece.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/scene/SceneObject.h"

namespace ludo {

namespace {

constexpr float PLUS_SIGN_SPIN_DEGREES = 180.0f;  // the sign looks the same after half a turn
constexpr float PLUS_SIGN_SPIN_SECONDS = 0.7f;
constexpr float PLUS_SIGN_SETTLE_SECONDS = 0.5f;

bool HasSprite(platform::ObjectRef object) { return object && object->sprite.has_value(); }

}  // namespace

void GamePiece::CheckSceneData() const {
    const std::pair<bool, const char*> checks[] = {
        {HasSprite(pieceColorRenderer), "pieceColorRenderer has no sprite renderer"},
        {HasSprite(pieceShadowRenderer), "pieceShadowRenderer has no sprite renderer"},
        {HasSprite(piecePlusSignRenderer), "piecePlusSignRenderer has no sprite renderer"},
        {static_cast<bool>(piecePlusSign), "piecePlusSign is not set"},
        {pieceCollider && pieceCollider->clickArea, "pieceCollider has no click area"},
        {static_cast<bool>(transformToMove), "transformToMove is not set"},
        {static_cast<bool>(transformToScale), "transformToScale is not set"},
    };
    for (const auto& [ok, fault] : checks) {
        if (ok) continue;
        const std::string owner = Owner() ? Owner()->Name() : std::string("(unattached)");
        throw std::invalid_argument("GamePiece on '" + owner + "': " + fault);
    }
}

void GamePiece::SetPieceProperties(const platform::Sprite* sprite, platform::Vec2 homeposition,
                                   GameLogic* gameLogicRef, int playerid, int pieceid) {
    CheckSceneData();
    homePosition = homeposition;
    transformToMove->localPosition = {homeposition.x, homeposition.y, 0.0f};
    pieceColorRenderer->sprite->sprite = sprite;
    GameLogicRef = gameLogicRef;
    playerID = playerid;
    pieceID = pieceid;
    // A reused piece may still be on offer from the match before, so its spin and its click area
    // are switched off.
    DisableMovableIndication();
    DisableCollider();
}

// Leaves yard position, picture and ids alone, since SetPieceProperties sets those. The references
// of both pieces must already be set, as nothing is checked here.
void GamePiece::ResetLike(const GamePiece& pieceTemplate) {
    currentIndex = pieceTemplate.currentIndex;
    currentGlobalIndex = pieceTemplate.currentGlobalIndex;
    isScaleDown = pieceTemplate.isScaleDown;
    transformToScale->localPosition = pieceTemplate.transformToScale->localPosition;
    transformToScale->localScale = pieceTemplate.transformToScale->localScale;
    pieceColorRenderer->sprite->sortingLayer =
        pieceTemplate.pieceColorRenderer->sprite->sortingLayer;
    pieceShadowRenderer->sprite->sortingLayer =
        pieceTemplate.pieceShadowRenderer->sprite->sortingLayer;
    piecePlusSignRenderer->sprite->sortingLayer =
        pieceTemplate.piecePlusSignRenderer->sprite->sortingLayer;
}

void GamePiece::HandleClick() {
    // The template itself is never set up; a click on it has no match to reach.
    if (GameLogicRef != nullptr) GameLogicRef->MovePiece(playerID, pieceID);
}

void GamePiece::EnableMovableIndication() {
    if (tweens_.IsTweening(piecePlusSign)) return;
    piecePlusSign->SetActive(true);
    tweens_.RotateAround(piecePlusSign, {0.0f, 0.0f, 1.0f}, PLUS_SIGN_SPIN_DEGREES,
                         {.duration = PLUS_SIGN_SPIN_SECONDS,
                          .ease = platform::Ease::OutCubic,
                          .repeat = platform::ENDLESS});
}

void GamePiece::DisableMovableIndication() {
    if (!tweens_.IsTweening(piecePlusSign)) return;
    // The spin is endless and would go on turning the sign against the settling tween, so it is
    // cancelled first.
    tweens_.Cancel(piecePlusSign);
    // Settles upright while already hidden, so the next offer starts from rest.
    tweens_.RotateZ(piecePlusSign, 0.0f,
                    {.duration = PLUS_SIGN_SETTLE_SECONDS, .ease = platform::Ease::OutCubic});
    piecePlusSign->SetActive(false);
}

void GamePiece::EnableCollider() { pieceCollider->clickArea->enabled = true; }

void GamePiece::DisableCollider() { pieceCollider->clickArea->enabled = false; }

void GamePiece::ResetPiecePropertiesOnKill() {
    // Used as a duration, so a larger value makes a slower glide. The piece must have been set up,
    // because GameLogicRef is not tested here.
    const float glide = GameLogicRef->SPEED_FOR_PIECEMOVE_BACKWARD;
    tweens_.Move(transformToMove, {homePosition.x, homePosition.y, 0.0f},
                 {.duration = glide, .ease = platform::Ease::Linear});
    // The rule state changes at once, while the picture is still gliding home.
    currentIndex = rules::YARD;
    currentGlobalIndex = rules::YARD;
}

// The three renderers change together, so a piece is not split across layers. The order within a
// layer is left alone.
void GamePiece::SetSortingLayerTo(DrawLayer _sortingLayerName) {
    pieceColorRenderer->sprite->sortingLayer = _sortingLayerName;
    pieceShadowRenderer->sprite->sortingLayer = _sortingLayerName;
    piecePlusSignRenderer->sprite->sortingLayer = _sortingLayerName;
}

std::unique_ptr<platform::Component> GamePiece::Clone(const platform::RefMap& map) const {
    // The member copy carries ids, rule state and the game logic pointer over; the references must
    // then be mapped, or the clone would move the original's objects.
    auto copy = std::make_unique<GamePiece>(*this);
    copy->pieceColorRenderer = map.Map(pieceColorRenderer);
    copy->pieceShadowRenderer = map.Map(pieceShadowRenderer);
    copy->piecePlusSignRenderer = map.Map(piecePlusSignRenderer);
    copy->piecePlusSign = map.Map(piecePlusSign);
    copy->pieceCollider = map.Map(pieceCollider);
    copy->transformToMove = map.Map(transformToMove);
    copy->transformToScale = map.Map(transformToScale);
    return copy;
}

}  // namespace ludo
