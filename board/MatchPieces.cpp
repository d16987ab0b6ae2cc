/*
 * Creates four piece copies per player and prepares them and the dice for play. Make comes before
 * SetOut, which reads the template Make remembered; SetOut can then be repeated on the same copies
 * until Destroy removes them.
 */
#include "board/MatchPieces.h"

#include <string>

#include "board/GamePiece.h"
#include "platform/scene/SceneObject.h"

namespace ludo {

void MatchPieces::Make(platform::Scene& scene, platform::ObjectRef pieceTemplate,
                       platform::ObjectRef parent, int playerCount) {
    // Runs before scene_ changes, so old copies are destroyed through the scene that made them.
    Destroy();
    scene_ = &scene;
    template_ = pieceTemplate;
    pieces_.assign(static_cast<std::size_t>(playerCount), {});
    for (int j = 0; j < playerCount; ++j)
        for (int i = 0; i < 4; ++i) {
            platform::ObjectRef object = scene.Copy(pieceTemplate, parent);
            object->SetName("Piece" + std::to_string(j) + std::to_string(i));
            pieces_[j][i] = object->GetComponentInChildren<GamePiece>();
        }
}

void MatchPieces::Destroy() {
    // transformToMove is the root of a copy, so the whole piece goes with it.
    for (const std::array<Piece*, 4>& pieces : pieces_)
        for (Piece* piece : pieces) scene_->Destroy(piece->transformToMove);
    // The objects are gone: keep no pointers to them.
    pieces_.clear();
}

void MatchPieces::SetOut(std::span<GameDice* const> dice,
                         std::span<const platform::Sprite* const> pictures,
                         const std::vector<std::vector<platform::Vec2>>& yards,
                         GameLogic* gameLogic, SoundEffects* soundEffects) {
    const GamePiece& fresh = *template_->GetComponentInChildren<GamePiece>();
    dice_.assign(dice.begin(), dice.end());
    // Dice, pictures and yards are indexed by player and need an entry for each one; extra
    // pictures, null in a two-player match, are not read.
    for (std::size_t j = 0; j < pieces_.size(); ++j) {
        const int player = static_cast<int>(j);
        dice[j]->SetDiceProperties(player, gameLogic, soundEffects);
        for (int i = 0; i < 4; ++i) {
            auto& piece = static_cast<GamePiece&>(*pieces_[j][i]);
            piece.ResetLike(fresh);
            piece.SetPieceProperties(pictures[j], yards[j][i], gameLogic, player, i);
        }
    }
}

}  // namespace ludo
