#pragma once

#include <array>
#include <span>
#include <vector>

#include "board/GameDice.h"
#include "core/Die.h"
#include "core/GameLogic.h"
#include "core/Piece.h"
#include "core/SoundEffects.h"
#include "platform/scene/Math.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

namespace ludo {

// The pieces of a match's players and the dice they roll: the one way the game's board setup
// and the simulator put a match on the board. The copies can serve one match (the game makes
// them anew for each) or match after match (the simulator sets the same ones out again).
class MatchPieces {
public:
    // Four copies of `pieceTemplate` for each player, children of `parent` with the template's
    // local placement, named "Piece" + player + piece (Piece21: piece 1 of player 2). Copies
    // made before are destroyed first.
    void Make(platform::Scene& scene, platform::ObjectRef pieceTemplate,
              platform::ObjectRef parent, int playerCount);
    // Destroys the copies; does nothing when there are none.
    void Destroy();

    // Readies the copies and the dice for a match: die `dice[j]` bound to player j and shown,
    // and each piece of player j back in the state of a fresh copy, with picture
    // `pictures[j]`, waiting unclickable on its spot of `yards[j]`. The template must be there
    // still.
    void SetOut(std::span<GameDice* const> dice,
                std::span<const platform::Sprite* const> pictures,
                const std::vector<std::vector<platform::Vec2>>& yards, GameLogic* gameLogic,
                SoundEffects* soundEffects);

    // As the rules take them, by player.
    const std::vector<std::array<Piece*, 4>>& Pieces() const { return pieces_; }
    const std::vector<Die*>& Dice() const { return dice_; }

private:
    platform::Scene* scene_ = nullptr;
    platform::ObjectRef template_;
    std::vector<std::array<Piece*, 4>> pieces_;  // every one a GamePiece made here
    std::vector<Die*> dice_;
};

}  // namespace ludo
