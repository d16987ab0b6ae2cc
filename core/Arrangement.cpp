/*
 * Arranges pieces that share a cell by giving each a slot, a scale and a draw layer.
 * PieceArrangmentOnGrid collects a cell's pieces in cellPieces_ and picks a pattern by their
 * number; the pattern chooses the slots, and Place applies them at once or by tween. Only
 * transformToScale is moved, so transformToMove keeps its place on the board.
 */
#include <algorithm>
#include <cassert>

#include "core/GameLogic.h"
#include "platform/scene/SceneObject.h"

namespace ludo {

namespace {

// Pattern THREE serves three to nine pieces: eight slots and the centre.
constexpr std::size_t MOST_PIECES_ON_A_CELL = 9;
// Of two pieces the second takes the diagonal slot, and the layer of that slot.
constexpr std::size_t SECOND_OF_TWO = 2;

}  // namespace

void GameLogic::Place(Piece& piece, platform::Vec2 at, platform::Vec2 scale, DrawLayer layer,
                      Placing placing) {
    if (placing == Placing::AtOnce) {
        // A bot may roll in this same call, and a roll stops every tween where it stands.
        tweens_.Cancel(piece.transformToScale);
        piece.transformToScale->localPosition = {at.x, at.y, 0.0f};
        piece.transformToScale->localScale = scale;
    } else {
        // Both tweens share one timing, so the piece reaches its slot and its size together.
        const platform::TweenSpec timing{.duration = SPEED_FOR_SCALEUPDOWN,
                                         .ease = platform::Ease::OutCirc};
        tweens_.Move(piece.transformToScale, {at.x, at.y, 0.0f}, timing);
        tweens_.Scale(piece.transformToScale, scale, timing);
    }
    piece.SetSortingLayerTo(layer);
    // Describes the scale the piece is heading for, so it is already set while a tween still runs.
    piece.isScaleDown = !(scale == noramlScale);
}

// Slots follow the order of globalPieces, so the same pieces on a cell get the same slots each
// time. With no piece, or more than nine, nothing is changed.
void GameLogic::PieceArrangmentOnGrid(int movableGlobalPositionIndex, Placing placing) {
    cellPieces_.clear();
    for (Piece* piece : globalPieces)
        if (piece->currentGlobalIndex == movableGlobalPositionIndex) cellPieces_.push_back(piece);
    if (cellPieces_.size() == 1) {
        PieceArrangmentPatternONE(cellPieces_, placing);
    } else if (cellPieces_.size() == 2) {
        PieceArrangmentPatternTWO(cellPieces_, placing);
    } else if (cellPieces_.size() >= 3 && cellPieces_.size() <= MOST_PIECES_ON_A_CELL) {
        PieceArrangmentPatternTHREE(cellPieces_, placing);
    }
}

void GameLogic::PieceArrangmentPatternONE(const std::vector<Piece*>& pieceToBeArranged,
                                          Placing placing) {
    assert(pieceToBeArranged.size() == 1);
    Place(*pieceToBeArranged[0], normalPos, noramlScale, normalPieceSortingLayerName, placing);
}

void GameLogic::PieceArrangmentPatternTWO(const std::vector<Piece*>& pieceToBeArranged,
                                          Placing placing) {
    assert(pieceToBeArranged.size() == 2);
    Place(*pieceToBeArranged[0], localPosOnScaleDown[0], downScale, scaledPieceSortingLayerNames[0],
          placing);
    Place(*pieceToBeArranged[1], localPosOnScaleDown[SECOND_OF_TWO], downScale,
          scaledPieceSortingLayerNames[SECOND_OF_TWO], placing);
}

// Three pieces take slots 0 to 2 and four take 0 to 3. Five take slots 0 to 3 and the centre, the
// fifth with layer entry 4; nine fill all eight slots and the centre.
void GameLogic::PieceArrangmentPatternTHREE(const std::vector<Piece*>& pieceToBeArranged,
                                            Placing placing) {
    assert(pieceToBeArranged.size() >= 3 && pieceToBeArranged.size() <= MOST_PIECES_ON_A_CELL);
    // Keeps the indices within the slots where asserts are compiled out.
    const std::size_t n = std::min(pieceToBeArranged.size(), MOST_PIECES_ON_A_CELL);
    // An odd count from five up puts its last piece in the centre.
    const bool centre = n >= 5 && n % 2 == 1;
    const std::size_t inSlots = centre ? n - 1 : n;
    for (std::size_t k = 0; k < inSlots; ++k)
        Place(*pieceToBeArranged[k], localPosOnScaleDown[k], downScale,
              scaledPieceSortingLayerNames[k], placing);
    if (centre)
        Place(*pieceToBeArranged[n - 1], normalPos, downScale, scaledPieceSortingLayerNames[n - 1],
              placing);
}

void GameLogic::ArrangeEveryCellAtOnce() {
    for (std::size_t k = 0; k < globalPieces.size(); ++k) {
        const int cell = globalPieces[k]->currentGlobalIndex;
        // All pieces in the yard have this same index, so without the test they would be arranged
        // as if they shared one cell.
        if (cell == rules::YARD) continue;
        // A cell is arranged for the first of its pieces in globalPieces order only.
        const auto earlier = globalPieces.begin() + static_cast<std::ptrdiff_t>(k);
        if (std::none_of(globalPieces.begin(), earlier,
                         [cell](const Piece* p) { return p->currentGlobalIndex == cell; }))
            PieceArrangmentOnGrid(cell, Placing::AtOnce);
    }
}

// Removes the first matching entry, if there is one, then arranges the cells still listed. The
// removed cell itself is not arranged here.
void GameLogic::PieceArrangmentOfHighlightedPieces(int globalIndexToRemove) {
    std::vector<int>& listed = highlightedPieceGlobalIndexList;
    const auto found = std::find(listed.begin(), listed.end(), globalIndexToRemove);
    if (found != listed.end()) listed.erase(found);
    for (const int cell : listed) PieceArrangmentOnGrid(cell);
}

}  // namespace ludo
