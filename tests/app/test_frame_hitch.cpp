#include <gtest/gtest.h>

#include "board/GamePiece.h"
#include "platform/scene/SceneObject.h"
#include "tests/app/HeadlessGame.h"

namespace ludo {
namespace {

using testsupport::GameAppTest;

// A frame of 0.7 s (the window was dragged, the phone stalled) that begins during the last
// step of a walk would, in full, also hold the end of the walk, the turn change and the bot's
// roll, and the roll cancels every tween where it stands. Game time moves by at most a tenth
// of a second a frame, so the step ends first and every piece stays on its own place.
TEST_F(GameAppTest, ALongFrameInTheMiddleOfAWalkLeavesEveryPieceOnItsCell) {
    ASSERT_TRUE(game.Tap("mode bot"));
    ASSERT_TRUE(game.Tap("play"));
    game.Ui().RollDiceWith(6);
    ASSERT_TRUE(game.Tap("die"));
    game.Wait(1.0);
    ASSERT_TRUE(game.Tap("piece 0 0"));  // out of the yard; the six rolls again
    game.Wait(1.0);
    game.Ui().RollDiceWith(3);
    ASSERT_TRUE(game.Tap("die"));
    game.Wait(1.0);  // the only piece out starts its three steps, one each 0.3 s
    game.Wait(0.8);  // a fifth of a second into the last one
    const Piece& walker = *game.Logic().currentPlayerPieces[0][0];
    ASSERT_EQ(walker.currentIndex, 3);
    ASSERT_TRUE(game.app.Tweens().IsTweening(walker.transformToMove));

    game.app.Frame(0.7);
    game.Wait(1.0);  // the turn changes and the bot rolls; its move comes later
    const GameLogic& logic = game.Logic();
    ASSERT_EQ(logic.TURN_INDEX, 1) << "the bot has rolled";
    for (const Piece* piece : logic.globalPieces) {
        const auto& shown = dynamic_cast<const GamePiece&>(*piece);
        const platform::Vec2 place =
            piece->IsOnHome()
                ? shown.HomePosition()
                : logic.playerMovablePosition.movablePositions[piece->currentGlobalIndex]
                      .Position();
        const platform::Vec3 at = piece->transformToMove->localPosition;
        EXPECT_NEAR(at.x, place.x, 1e-5f) << piece->playerID << " " << piece->pieceID;
        EXPECT_NEAR(at.y, place.y, 1e-5f) << piece->playerID << " " << piece->pieceID;
        EXPECT_EQ(piece->transformToScale->localScale, (platform::Vec2{1.0f, 1.0f}));
    }
}

}  // namespace
}  // namespace ludo
