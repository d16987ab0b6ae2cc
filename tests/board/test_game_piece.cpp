/*
 * Exercises one playing piece from template copy to finished move, on the scene, tween system and
 * rules object that the fixture supplies. Tests copy the shared template under the board, give the
 * copy its picture, yard spot and ids through SetPieceProperties, then change its state directly
 * and read back what is drawn. Changes that take time are checked twice: straight after the call,
 * and again once the tweens have been advanced. The last test goes through a started match, where
 * a click on the scene reaches the rules and they move the piece.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/board/PieceAndDieFixture.h"

namespace ludo::boardtest {
namespace {

using ::testing::HasSubstr;

class GamePieceTest : public PieceAndDieFixture {
protected:
    // Returns the template's own component, not a copy, so whatever a test writes here is carried
    // into copies made afterwards.
    GamePiece& Template() { return PieceOn(pieceTemplate); }

    // A copy of the template, set up in a yard spot.
    GamePiece& NewPiece(platform::Vec2 home = {1.0f, 2.0f}) {
        // SetPieceProperties has to follow the copy, since it gives the piece its home, its rules
        // object and its ids: here player 1, piece 2.
        platform::ObjectRef copy = scene.Copy(pieceTemplate, board);
        GamePiece& piece = PieceOn(copy);
        piece.SetPieceProperties(colors[1], home, &logic, 1, 2);
        return piece;
    }

    static float PlusRotation(const GamePiece& piece) { return piece.piecePlusSign->localRotation; }
};

TEST_F(GamePieceTest, CopyOfTheTemplatePointsIntoTheCopy) {
    // These values are written before the copy is made, so finding them on the copy shows that
    // plain fields travel with it.
    GamePiece& original = Template();
    original.playerID = 2;
    original.pieceID = 3;
    original.currentIndex = 7;
    original.currentGlobalIndex = 33;
    original.isScaleDown = true;

    platform::ObjectRef copy = scene.Copy(pieceTemplate, board);
    GamePiece& piece = PieceOn(copy);
    ASSERT_NE(&piece, &original);
    EXPECT_EQ(piece.Owner(), copy);

    // References inside the template must be redirected to the matching children of the copy. If
    // they still pointed at the template, moving or recolouring one piece would change the
    // template instead.
    const platform::ObjectRef scale = copy->Find("Scale");
    EXPECT_EQ(piece.transformToMove, copy);
    EXPECT_EQ(piece.pieceCollider, copy);
    EXPECT_EQ(piece.transformToScale, scale);
    EXPECT_EQ(piece.pieceShadowRenderer, copy->Find("Scale/Shadow"));
    EXPECT_EQ(piece.pieceColorRenderer, copy->Find("Scale/Color"));
    EXPECT_EQ(piece.piecePlusSignRenderer, copy->Find("Scale/PlusSign"));
    EXPECT_EQ(piece.piecePlusSign, copy->Find("Scale/PlusSign"));
    EXPECT_NE(piece.pieceColorRenderer, original.pieceColorRenderer);
    EXPECT_NE(piece.transformToScale, original.transformToScale);

    EXPECT_EQ(piece.playerID, 2);
    EXPECT_EQ(piece.pieceID, 3);
    EXPECT_EQ(piece.currentIndex, 7);
    EXPECT_EQ(piece.currentGlobalIndex, 33);
    EXPECT_TRUE(piece.isScaleDown);

    // Working on the copy leaves the template alone.
    piece.SetSortingLayerTo(DrawLayer::Moving);
    EXPECT_EQ(original.pieceColorRenderer->sprite->sortingLayer, DrawLayer::PlayerNormal);
}

TEST_F(GamePieceTest, SetPiecePropertiesPlacesAnIdleUnclickablePieceInItsYard) {
    platform::ObjectRef copy = scene.Copy(pieceTemplate, board);
    // The start depth of 0.7 is deliberate: the expected z of 0 shows that placing a piece
    // overwrites all three coordinates, not just x and y.
    copy->localPosition = {5.0f, 5.0f, 0.7f};
    GamePiece& piece = PieceOn(copy);
    piece.SetPieceProperties(colors[3], {1.5f, -2.25f}, &logic, 3, 1);

    EXPECT_EQ(copy->localPosition, (platform::Vec3{1.5f, -2.25f, 0.0f}));
    EXPECT_EQ(piece.HomePosition(), (platform::Vec2{1.5f, -2.25f}));
    EXPECT_EQ(piece.pieceColorRenderer->sprite->sprite, colors[3]);
    EXPECT_EQ(piece.playerID, 3);
    EXPECT_EQ(piece.pieceID, 1);
    EXPECT_TRUE(piece.IsOnHome());
    EXPECT_FALSE(copy->clickArea->enabled);
    EXPECT_FALSE(piece.piecePlusSign->ActiveSelf());
    // Placing is immediate. A running tween here would mean that the piece glides to its yard
    // during setup.
    EXPECT_EQ(tweens.RunningCount(), 0u);
}

TEST_F(GamePieceTest, IncompleteTemplateIsRefusedByName) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*damage)(GamePiece&);
        const char* message;
    };
    const Case cases[] = {
        {"no click area", [](GamePiece& p) { p.pieceCollider->clickArea.reset(); },
         "GamePiece on 'Piece': pieceCollider has no click area"},
        {"shadow without sprite", [](GamePiece& p) { p.pieceShadowRenderer->sprite.reset(); },
         "GamePiece on 'Piece': pieceShadowRenderer has no sprite renderer"},
        {"no plus sign", [](GamePiece& p) { p.piecePlusSign = {}; },
         "GamePiece on 'Piece': piecePlusSign is not set"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case damages its own fresh copy, so one missing part cannot hide the message for
        // the next.
        platform::ObjectRef copy = scene.Copy(pieceTemplate, board);
        GamePiece& piece = PieceOn(copy);
        c.damage(piece);
        try {
            // The check happens during setup, so the damage must come first. Reaching the
            // following line means nothing was thrown, which is reported as a failure.
            piece.SetPieceProperties(colors[0], {}, &logic, 0, 0);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message));
        }
    }
}

TEST_F(GamePieceTest, IsMovableOnlyWhenTheMoveEndsOnOrBeforeTheFinish) {
    struct Case {
        int index;
        int dice;
        bool movable;
    };
    // On the route a move is allowed while index plus dice is at most 56: 51 + 5 = 56 passes, 51 +
    // 6 = 57 does not. The yard, index -1, follows a separate rule: 5 is refused although the sum
    // would fit, and 6 is accepted.
    const Case cases[] = {
        {-1, 6, true}, {-1, 5, false}, {-1, 1, false}, {0, 1, true},   {50, 6, true},
        {51, 6, false}, {51, 5, true}, {53, 3, true},  {53, 4, false}, {55, 1, true},
        {55, 2, false}, {56, 1, false}, {56, 6, false},
    };
    GamePiece& piece = NewPiece();
    for (const Case& c : cases) {
        piece.currentIndex = c.index;
        EXPECT_EQ(piece.IsMovable(c.dice), c.movable) << "index " << c.index << ", dice " << c.dice;
    }
    piece.currentIndex = rules::FINISH;
    EXPECT_TRUE(piece.IsReachedOnDestination());
    EXPECT_FALSE(piece.IsOnHome());
}

TEST_F(GamePieceTest, PlusSignSpinsHalfTurnsUntilStoppedThenSettlesUprightWhileHidden) {
    GamePiece& piece = NewPiece();
    piece.EnableMovableIndication();
    piece.EnableMovableIndication();
    EXPECT_TRUE(piece.piecePlusSign->ActiveSelf());
    EXPECT_EQ(tweens.RunningCount(), 1u) << "a second call must not start a second spin";

    // Out-cubic over 0.7 s: half way in time is seven eighths of the half turn.
    RunFrames(0.35);
    EXPECT_NEAR(PlusRotation(piece), 157.5f, 0.5f);
    // Every half turn starts again from where the spin began.
    RunFrames(0.7);
    // After 1.05 s the second half turn is 0.35 s old, so the angle is again 0.875 * 180 = 157.5.
    // Had the turns added up, it would read 337.5.
    EXPECT_NEAR(PlusRotation(piece), 157.5f, 0.5f);
    EXPECT_TRUE(tweens.IsTweening(piece.piecePlusSign));

    piece.DisableMovableIndication();
    EXPECT_FALSE(piece.piecePlusSign->ActiveSelf()) << "hidden at once";
    EXPECT_TRUE(tweens.IsTweening(piece.piecePlusSign)) << "still turning back";
    RunFrames(0.5);
    EXPECT_NEAR(PlusRotation(piece), 0.0f, 0.01f);
    EXPECT_FALSE(tweens.IsTweening(piece.piecePlusSign));

    // The next offer spins again.
    piece.EnableMovableIndication();
    // Stopping must also clear whatever makes a repeated call do nothing, or this second offer
    // would show no spin.
    EXPECT_TRUE(piece.piecePlusSign->ActiveSelf());
    EXPECT_TRUE(tweens.IsTweening(piece.piecePlusSign));
}

TEST_F(GamePieceTest, DisableWithoutSpinLeavesThePlusSignAsItIs) {
    GamePiece& piece = NewPiece();
    piece.piecePlusSign->SetActive(true);  // a template may show it
    // An angle of 30 is neither upright nor a finished half turn, so any attempt to settle the
    // sign would show.
    piece.piecePlusSign->localRotation = 30.0f;
    piece.DisableMovableIndication();
    EXPECT_TRUE(piece.piecePlusSign->ActiveSelf());
    EXPECT_EQ(PlusRotation(piece), 30.0f);
    EXPECT_EQ(tweens.RunningCount(), 0u);
}

TEST_F(GamePieceTest, KilledPieceIsHomeAtOnceAndGlidesToItsYardSpot) {
    GamePiece& piece = NewPiece({1.0f, 2.0f});
    piece.currentIndex = 10;
    piece.currentGlobalIndex = 23;
    piece.transformToMove->localPosition = {3.0f, 4.0f, 0.0f};
    piece.SetSortingLayerTo(DrawLayer::Moving);
    piece.transformToScale->localScale = {1.0f, 1.0f};

    piece.ResetPiecePropertiesOnKill();
    EXPECT_TRUE(piece.IsOnHome());
    EXPECT_EQ(piece.currentGlobalIndex, rules::YARD);
    // The indices change at once while the drawn place lags behind, so the rules can already count
    // the piece as home during the glide.
    EXPECT_EQ(piece.transformToMove->localPosition, (platform::Vec3{3.0f, 4.0f, 0.0f}));

    // Stepping the tweens by hand stops exactly halfway through the 0.05 s glide: from (3, 4) to
    // (1, 2) the midpoint is (2, 3).
    tweens.Update(0.025f);
    EXPECT_NEAR(piece.transformToMove->localPosition.x, 2.0f, 1e-4f);
    EXPECT_NEAR(piece.transformToMove->localPosition.y, 3.0f, 1e-4f);
    tweens.Update(0.025f);
    // The comparison is exact because the glide must end on the yard spot itself, with no rounding
    // left over.
    EXPECT_EQ(piece.transformToMove->localPosition, (platform::Vec3{1.0f, 2.0f, 0.0f}));
    EXPECT_FALSE(tweens.IsTweening(piece.transformToMove));

    // Layer and inner visual are left for the rules to set.
    EXPECT_EQ(piece.pieceColorRenderer->sprite->sortingLayer, DrawLayer::Moving);
    EXPECT_EQ(piece.transformToScale->localScale, (platform::Vec2{1.0f, 1.0f}));
}

// The three images have to change together, or a piece's shadow or plus sign could be drawn on a
// different layer from its body.
TEST_F(GamePieceTest, SortingLayerGoesToAllThreeImages) {
    GamePiece& piece = NewPiece();
    piece.SetSortingLayerTo(DrawLayer::Player3);
    EXPECT_EQ(piece.pieceColorRenderer->sprite->sortingLayer, DrawLayer::Player3);
    EXPECT_EQ(piece.pieceShadowRenderer->sprite->sortingLayer, DrawLayer::Player3);
    EXPECT_EQ(piece.piecePlusSignRenderer->sprite->sortingLayer, DrawLayer::Player3);
}

TEST_F(GamePieceTest, ClickOnAnOfferedPieceMovesItThroughTheRules) {
    StartMatch(2, GameType::Local);
    GamePiece& first = *gamePieces[0][0];
    GamePiece& second = *gamePieces[0][1];
    GamePiece& waiting = *gamePieces[0][2];
    PlaceOnRoute(first, 4);
    PlaceOnRoute(second, 9);
    // Stands in for a real roll: the stored count and the value passed to FindMovablePiece must
    // agree, both 3 here.
    logic.CURRENT_DICE_COUNT = 3;
    logic.FindMovablePiece(0, 3);
    ASSERT_TRUE(first.pieceCollider->clickArea->enabled);
    ASSERT_TRUE(second.pieceCollider->clickArea->enabled);
    ASSERT_TRUE(second.piecePlusSign->ActiveSelf());

    // A piece that is not on offer does not answer.
    EXPECT_FALSE(scene.Click(waiting.transformToMove->WorldPosition()));
    // A click that hits nothing on offer must leave the current offer open.
    EXPECT_TRUE(second.pieceCollider->clickArea->enabled);

    EXPECT_EQ(scene.Click(second.transformToMove->WorldPosition()), second.transformToMove);
    // The offer is withdrawn before any frame runs, so a second tap during the move finds nothing
    // to click.
    for (GamePiece* piece : gamePieces[0]) {
        EXPECT_FALSE(piece->pieceCollider->clickArea->enabled);
        EXPECT_FALSE(piece->piecePlusSign->ActiveSelf());
    }
    RunFrames(1.0);
    EXPECT_EQ(second.currentIndex, 12);
    EXPECT_EQ(second.currentGlobalIndex, logic.LocalIndexToGlobalIndex(0, 12));
    // The cell is looked up from the global index, which ties the drawn place to the rules' own
    // position, 9 + 3 = 12 on the player's route.
    const platform::Vec2 cell = CellPoint(second.currentGlobalIndex);
    EXPECT_NEAR(second.transformToMove->localPosition.x, cell.x, 1e-4f);
    EXPECT_NEAR(second.transformToMove->localPosition.y, cell.y, 1e-4f);
    EXPECT_EQ(first.currentIndex, 4);
}

}  // namespace
}  // namespace ludo::boardtest
