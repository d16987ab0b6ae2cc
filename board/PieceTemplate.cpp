#include "board/PieceTemplate.h"

#include "board/BoardShape.h"
#include "board/GamePiece.h"
#include "board/SpriteObject.h"

namespace ludo {

namespace {
// A piece fills a cell and its plus sign, drawn as a halo, rings it just outside; the click
// area reaches the cell's edge; the shadow sits a touch lower.
constexpr auto PIECE_SIZE = static_cast<float>(CELL_PITCH);
constexpr float SHADOW_DROP = 0.025f;
constexpr float PLUS_SIZE = 1.3f * PIECE_SIZE;
constexpr float CLICK_RADIUS = PIECE_SIZE / 2.0f;
}  // namespace

platform::ObjectRef BuildPieceTemplate(platform::Scene& scene, platform::TweenSystem& tweens,
                                       platform::ObjectRef parent) {
    platform::ObjectRef root = scene.Create("Piece", parent);
    platform::ClickArea& area = root->clickArea.emplace();
    area.shape = platform::ClickArea::Shape::Circle;
    area.radius = CLICK_RADIUS;  // until the screen sets a finger's reach
    // Reaching past the cell, the areas of neighbours overlap: the nearest piece is meant.
    area.nearestCentreWins = true;

    platform::ObjectRef scale = scene.Create("Scale", root);
    const platform::Vec2 pieceSize{PIECE_SIZE, PIECE_SIZE};
    platform::ObjectRef shadow = CreateSpriteObject(
        scene, scale, "Shadow", {"pieces/shadow", DrawLayer::PlayerNormal, 0, pieceSize});
    shadow->localPosition = {0.0f, -SHADOW_DROP, 0.0f};
    // The colour picture is set per piece; the template shows the first one.
    platform::ObjectRef color = CreateSpriteObject(
        scene, scale, "Color", {"pieces/bright_red", DrawLayer::PlayerNormal, 1, pieceSize});
    platform::ObjectRef plus =
        CreateSpriteObject(scene, scale, "PlusSign",
                           {"pieces/halo", DrawLayer::PlayerNormal, 2, {PLUS_SIZE, PLUS_SIZE}});
    plus->SetActive(false);

    GamePiece& piece = root->AddComponent<GamePiece>(tweens);
    piece.transformToMove = root;
    piece.transformToScale = scale;
    piece.pieceColorRenderer = color;
    piece.pieceShadowRenderer = shadow;
    piece.piecePlusSignRenderer = plus;
    piece.piecePlusSign = plus;
    piece.pieceCollider = root;
    return root;
}

}  // namespace ludo
