/*
 * Drives the board die through its whole life on real scene objects: checks before use, binding to
 * a player, rolling, tinting, the tap pulse, copying and clicks that go through the rules. A test
 * takes a die from the fixture or from a started match, calls one of its methods, then moves time
 * on by frames or by direct tween updates. Time stands still between those steps, so a check
 * straight after a call sees the first state of an animation. Sounds are recorded in the shared
 * effects object and pile up until a test clears them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/board/PieceAndDieFixture.h"

namespace ludo::boardtest {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class GameDiceTest : public PieceAndDieFixture {
protected:
    // Puts the die at rest before binding it to player 0. A second call overwrites dieObject, so a
    // test that makes several dice in a loop destroys the old one before asking for the next.
    GameDice& NewDie() {
        dieObject = MakeDie("Dice1", {});
        GameDice& die = DieOn(dieObject);
        die.InitializeScaleAndRotation();
        die.SetDiceProperties(0, &logic, &effects);
        return die;
    }

    static platform::SceneObject& Image(const GameDice& die) { return *die.diceImage; }
    static platform::SceneObject& Icon(const GameDice& die) { return *die.superKingIcon; }

    platform::ObjectRef dieObject;
};

// Degrees folded into [0, 360).
float Folded(float degrees) {
    // fmod keeps the sign of its first argument: -100 stays -100 and needs a full turn added to
    // give 260, while 725 gives 5 directly.
    const float folded = std::fmod(degrees, 360.0f);
    return folded < 0.0f ? folded + 360.0f : folded;
}

TEST_F(GameDiceTest, SetDicePropertiesBindsThePlayerAndShowsTheDie) {
    platform::ObjectRef object = MakeDie("Dice3", {});
    GameDice& die = DieOn(object);
    object->SetActive(false);  // as board setup leaves every die before it binds them
    logic.SPEED_FOR_ROLLDICE = 2.0f;
    die.SetDiceProperties(1, &logic, nullptr);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(die.diceID, 1);
    // Half of the 2 s set above, because a roll is two equal parts: spinning the old face away and
    // spinning the new one in.
    EXPECT_FLOAT_EQ(die.TimeForUnrollNRoll(), 1.0f);
}

TEST_F(GameDiceTest, IncompleteDieIsRefusedByName) {
    platform::ObjectRef object = MakeDie("Dice2", {});
    GameDice& die = DieOn(object);
    // One missing part is enough for a refusal, and the message must name both the object and the
    // part.
    die.superKingIcon->sprite.reset();
    try {
        die.InitializeScaleAndRotation();
        // Reached only if nothing was thrown. ADD_FAILURE records the failure without throwing, so
        // it does not end up in the handler below.
        ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_THAT(e.what(), HasSubstr("GameDice on 'Dice2': superKingIcon has no sprite"));
    }
}

TEST_F(GameDiceTest, InitializeScaleAndRotationPutsTheImageAtRest) {
    GameDice& die = NewDie();
    Image(die).localScale = {0.3f, 0.3f};
    Image(die).localRotation = -100.0f;
    die.InitializeScaleAndRotation();
    EXPECT_EQ(Image(die).localScale, (platform::Vec2{1.0f, 1.0f}));
    EXPECT_EQ(Image(die).localRotation, 0.0f);
}

TEST_F(GameDiceTest, RollSpinsOneWayShrinkingShowsTheFaceThenSpinsBackGrowing) {
    for (int face = 1; face <= 6; ++face) {
        SCOPED_TRACE("face " + std::to_string(face));
        GameDice& die = NewDie();
        Image(die).localScale = {0.7f, 0.7f};  // left over from anything before
        Image(die).localRotation = 45.0f;
        effects.played.clear();

        // Scale, angle and sound are checked before a frame has run, so the roll must reset the
        // image inside the call itself and not in its first animation step.
        die.PlayRollDiceTween(face);
        EXPECT_EQ(Image(die).localScale, (platform::Vec2{1.0f, 1.0f}));
        EXPECT_EQ(Image(die).localRotation, 0.0f);
        EXPECT_THAT(effects.played, ElementsAre("DiceUnRoll"));

        // First half, 0.5 s: clockwise (falling angle) while shrinking to a tenth, until the
        // rolled face appears at the smallest size.
        std::vector<float> angles{Image(die).localRotation};
        int frames = 0;
        // The change from the blank sprite to a face marks the middle of the roll. The limit of 40
        // ends the loop if no face ever appears, and the frame count check below then fails.
        while (Image(die).sprite->sprite == blankFace && frames < 40) {
            RunFrames(FRAME);
            ++frames;
            angles.push_back(Image(die).localRotation);
            // Half of the shrinking time has passed, so out-quart gives 1 - 0.5^4 = 0.9375 and a
            // scale of 0.15625. A linear shrink would still be at 0.55.
            if (frames == 15) {  // a quarter of the roll: out-quart is 15/16 of the way
                EXPECT_NEAR(Image(die).localScale.x, 1.0f - 0.9f * 0.9375f, 1e-3f);
                EXPECT_THAT(effects.played, ElementsAre("DiceUnRoll"));
            }
        }
        EXPECT_NEAR(frames, 30, 1);
        for (std::size_t i = 1; i < angles.size(); ++i) ASSERT_LT(angles[i], angles[i - 1]);
        EXPECT_LT(angles.back(), -300.0f) << "a visible turn";
        EXPECT_EQ(Image(die).sprite->sprite, faces[face - 1]);
        EXPECT_NEAR(Image(die).localScale.x, 0.1f, 1e-3f);
        EXPECT_THAT(effects.played, ElementsAre("DiceUnRoll", "DiceRoll"));

        // Second half: counter-clockwise (rising angle) while growing back.
        angles.assign(1, Image(die).localRotation);
        // 28 frames stay just short of the roughly 30 this half takes. Once the tween ends the
        // angle stands still, and the strict comparison below would fail.
        for (int frame = 0; frame < 28; ++frame) {
            RunFrames(FRAME);
            angles.push_back(Image(die).localRotation);
        }
        for (std::size_t i = 1; i < angles.size(); ++i) ASSERT_GT(angles[i], angles[i - 1]);

        RunFrames(3 * FRAME);
        EXPECT_FALSE(tweens.IsTweening(die.diceImage)) << "the roll lasts SPEED_FOR_ROLLDICE";
        EXPECT_EQ(Image(die).localScale, (platform::Vec2{1.0f, 1.0f}));
        // The final angle may lie a hair under a full turn. Without the shift, -0.001 would fold
        // to 359.999; with it the result is 0.499, which is within the tolerance.
        EXPECT_NEAR(Folded(Image(die).localRotation + 0.5f), 0.5f, 0.01f);
        EXPECT_EQ(Image(die).sprite->sprite, faces[face - 1]);
        EXPECT_THAT(effects.played, ElementsAre("DiceUnRoll", "DiceRoll"));
        scene.Destroy(dieObject);
    }
}

TEST_F(GameDiceTest, RollWithoutSoundPlayerStillEndsOnTheFace) {
    platform::ObjectRef object = MakeDie("Dice4", {});
    GameDice& die = DieOn(object);
    die.SetDiceProperties(3, &logic, nullptr);
    die.PlayRollDiceTween(5);
    // Slightly longer than the one second roll, so both halves have finished.
    RunFrames(1.05);
    EXPECT_EQ(Image(die).sprite->sprite, faces[4]);
    EXPECT_EQ(Image(die).localScale, (platform::Vec2{1.0f, 1.0f}));
}

TEST_F(GameDiceTest, ShowAndHideTintTheDieAndIconAndBlankTheFace) {
    GameDice& die = NewDie();
    die.PlayRollDiceTween(4);
    RunFrames(1.05);
    ASSERT_EQ(Image(die).sprite->sprite, faces[3]);
    // Switched off first, so that finding it active later proves HideDice turned it on.
    Icon(die).SetActive(false);

    ASSERT_NE(die.hiddenColor, die.normalColor);
    die.HideDice();
    EXPECT_EQ(Image(die).sprite->tint, die.hiddenColor);
    EXPECT_EQ(Icon(die).sprite->tint, die.hiddenColor);
    EXPECT_EQ(Image(die).sprite->sprite, blankFace);
    EXPECT_TRUE(Icon(die).ActiveSelf());

    // Puts a real face back on the hidden die; otherwise the blank seen after ShowDice could be
    // left over from HideDice.
    die.PlayRollDiceTween(6);
    RunFrames(1.05);
    Icon(die).SetActive(false);
    die.ShowDice();
    EXPECT_EQ(Image(die).sprite->tint, die.normalColor);
    EXPECT_EQ(Icon(die).sprite->tint, die.normalColor);
    EXPECT_EQ(Image(die).sprite->sprite, blankFace) << "a six rolled again starts blank";
    EXPECT_FALSE(Icon(die).ActiveSelf()) << "showing leaves the icon as it was";
}

TEST_F(GameDiceTest, TapPulsePunchesTheIconTowardsPointFourEverySecond) {
    GameDice& die = NewDie();
    Icon(die).SetActive(false);
    die.PlayTapDiceTween();
    EXPECT_TRUE(Icon(die).ActiveSelf());

    // The punch curve reaches the target at 0.112586 of each cycle and ends at the start.
    tweens.Update(0.112586f);
    // The icon rests at 0.6 and aims for 0.4, so the peak of the curve gives about 0.4005.
    EXPECT_NEAR(Icon(die).localScale.x, 0.6f - 0.2f * 0.997603f, 1e-3f);
    tweens.Update(1.0f - 0.112586f);
    EXPECT_NEAR(Icon(die).localScale.x, 0.6f, 1e-3f);
    EXPECT_TRUE(tweens.IsTweening(die.superKingIcon)) << "pulses without end";
    // The same offset into the second cycle must give the same scale, which shows that the pulse
    // does not drift from one cycle to the next.
    tweens.Update(0.112586f);
    EXPECT_NEAR(Icon(die).localScale.y, 0.6f - 0.2f * 0.997603f, 1e-3f);

    // Leaves the pulse in the middle of a cycle, so that the stop has to restore the resting scale
    // itself.
    tweens.Update(0.2f);
    die.StopTapDiceTween();
    EXPECT_FALSE(Icon(die).ActiveSelf());
    EXPECT_FALSE(tweens.IsTweening(die.superKingIcon));
    EXPECT_EQ(Icon(die).localScale, (platform::Vec2{0.6f, 0.6f}));
}

TEST_F(GameDiceTest, StopTapWithoutPulseOnlyHidesTheIcon) {
    GameDice& die = NewDie();
    Icon(die).SetActive(true);
    // Not the resting scale, so a reset without a running pulse would show up.
    Icon(die).localScale = {0.8f, 0.8f};
    die.StopTapDiceTween();
    EXPECT_FALSE(Icon(die).ActiveSelf());
    EXPECT_EQ(Icon(die).localScale, (platform::Vec2{0.8f, 0.8f}));
}

TEST_F(GameDiceTest, CopyOfADiePointsIntoTheCopy) {
    GameDice& original = NewDie();
    platform::ObjectRef copy = scene.Copy(dieObject);
    GameDice& die = DieOn(copy);
    ASSERT_NE(&die, &original);
    // References to objects inside the die must follow the copy, while the sprites and colours
    // below keep the original's values.
    EXPECT_EQ(die.diceImage, copy->Find("Image"));
    EXPECT_EQ(die.superKingIcon, copy->Find("Icon"));
    EXPECT_EQ(die.diceCollider, copy);
    EXPECT_EQ(die.diceFace, faces);
    EXPECT_EQ(die.zeroFace, blankFace);
    EXPECT_EQ(die.hiddenColor, original.hiddenColor);
    EXPECT_EQ(die.normalColor, original.normalColor);
    EXPECT_FLOAT_EQ(die.TimeForUnrollNRoll(), original.TimeForUnrollNRoll());
}

TEST_F(GameDiceTest, ClickOnTheActiveDieRollsThroughTheRules) {
    StartMatch(2, GameType::Local);
    GameDice& mine = *gameDice[0];
    GameDice& other = *gameDice[1];
    EXPECT_EQ(seats[1], 3);
    EXPECT_EQ(other.diceID, 1) << "the die of seat 3 belongs to player 1";
    ASSERT_TRUE(tweens.IsTweening(mine.superKingIcon)) << "the first turn invites a tap";

    // The waiting die is dimmed and does not answer.
    EXPECT_EQ(Image(other).sprite->tint, other.hiddenColor);
    // An empty result means that nothing took the click, and the dice count of 0 confirms that no
    // roll began.
    EXPECT_FALSE(scene.Click(other.Owner()->WorldPosition()));
    EXPECT_EQ(logic.CURRENT_DICE_COUNT, 0);

    // The roll is decided at the click: icon, click area and count have changed before any frame
    // runs, and the face follows with the animation.
    EXPECT_EQ(scene.Click(mine.Owner()->WorldPosition()), mine.Owner());
    EXPECT_FALSE(Icon(mine).ActiveSelf());
    EXPECT_FALSE(mine.diceCollider->clickArea->enabled);
    EXPECT_EQ(logic.CURRENT_DICE_COUNT, 6) << "all pieces in the yard roll a six";
    EXPECT_THAT(effects.played, ElementsAre("DiceUnRoll"));

    RunFrames(1.05);
    EXPECT_EQ(Image(mine).sprite->sprite, faces[5]);
    for (GamePiece* piece : gamePieces[0]) EXPECT_TRUE(piece->piecePlusSign->ActiveSelf());
}

TEST_F(GameDiceTest, BotRollHidesTheIconWithoutAnyTapAnimation) {
    StartMatch(2, GameType::WithBot);
    GameDice& bot = *gameDice[1];
    ASSERT_TRUE(Icon(bot).ActiveSelf()) << "a waiting die shows its dimmed icon";
    ASSERT_FALSE(tweens.IsTweening(bot.superKingIcon));

    // Called directly, without a scene click, yet it starts the same roll. The unchanged icon
    // scale shows that no pulse was started on the way.
    bot.HandleClick();  // what the turn change does for a bot
    EXPECT_FALSE(Icon(bot).ActiveSelf());
    EXPECT_EQ(Icon(bot).localScale, (platform::Vec2{0.6f, 0.6f}));
    EXPECT_TRUE(tweens.IsTweening(bot.diceImage));
    RunFrames(1.05);
    EXPECT_EQ(Image(bot).sprite->sprite, faces[5]);
}

}  // namespace
}  // namespace ludo::boardtest
