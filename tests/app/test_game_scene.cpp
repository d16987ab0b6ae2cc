#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/scene/GameScene.h"
#include "board/GameDice.h"
#include "board/GamePiece.h"
#include "platform/files/FolderResources.h"
#include "platform/headless/HeadlessSystem.h"
#include "platform/headless/MemoryLog.h"
#include "platform/headless/MemorySettingsStore.h"
#include "platform/headless/RecordingSound.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/sequence/Scheduler.h"
#include "platform/services/Services.h"
#include "platform/tween/TweenSystem.h"
#include "tests/support/ShippedData.h"

namespace ludo {
namespace {

// The services of a headless run on a phone-shaped screen, and the scene built on them.
class GameSceneTest : public ::testing::Test {
protected:
    explicit GameSceneTest(int width = 1080, int height = 1920) : screen(width, height) {}

    std::vector<platform::ObjectRef> Pieces() const {
        std::vector<platform::ObjectRef> pieces;
        for (platform::ObjectRef child : game.BoardSetupObject()->Children())
            if (child->GetComponent<GamePiece>()) pieces.push_back(child);
        return pieces;
    }

    platform::Scene scene;
    platform::Scheduler scheduler;
    platform::TweenSystem tweens;
    platform::MemoryLog log;
    platform::SeededRandom random{7};
    platform::MemorySettingsStore settings;
    platform::FolderResources resources{testsupport::SHIPPED_DATA};
    platform::FixedScreen screen;
    platform::HeadlessSystem system{log};
    platform::RecordingSound sound;
    GameScene game{platform::Services{scene, scheduler, tweens, log, random, settings, resources,
                                      screen, system, sound}};
};

TEST_F(GameSceneTest, BuildsTheBoardTheDiceAndAnInactivePieceTemplate) {
    ASSERT_TRUE(game.GameBoard()->Find("BoardSetup/Board"));
    EXPECT_EQ(game.BoardPicture()->sprite->size,
              (platform::Vec2{GameScene::BOARD_SIZE, GameScene::BOARD_SIZE}));
    EXPECT_EQ(game.BoardPicture()->sprite->sortingLayer, "Board");
    EXPECT_FALSE(game.PieceTemplate()->ActiveInHierarchy());
    EXPECT_TRUE(game.PieceTemplate()->GetComponent<GamePiece>());
    EXPECT_FALSE(game.PieceTemplate()->Find("Scale/PlusSign")->ActiveSelf());

    const std::vector<std::string> layers{
        "Board",   "Dice",    "PlayerNormal", "Player1",     "Player2",
        "Player3", "Player4", "Player5",      "Player6",     "Player7",
        "Player8", "Player9", "Moving",       "Highlighted", "UI"};
    for (std::size_t i = 1; i < layers.size(); ++i)
        EXPECT_LT(scene.SortingLayerOrder(layers[i - 1]), scene.SortingLayerOrder(layers[i]))
            << layers[i];

    const GameBoardSetup& setup = game.BoardSetup();
    EXPECT_EQ(setup.GameLogicRef, &game.Logic());
    EXPECT_EQ(setup.boardTransform, game.BoardPicture());
    EXPECT_EQ(setup.pieceTemplate, game.PieceTemplate());
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(setup.gameDice[k], game.Dice()[k]->GetComponent<GameDice>());
    EXPECT_EQ(setup.themeGooglePieceColorSprites[3]->path, "pieces/dark_blue");
    EXPECT_EQ(setup.themeBrightBoardSpriteArrayRef[2]->path, "board/board_yellow");
}

TEST_F(GameSceneTest, EachDieSitsBesideItsYardClearOfTheBoardAndTheBanner) {
    const float halfBoard = GameScene::BOARD_SIZE / 2.0f;
    const float bannerTop = -GameScene::VIEW_HEIGHT / 2.0f + GameScene::BANNER_HEIGHT;
    // Seat 1 bottom left, then clockwise.
    const float sides[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    for (int k = 0; k < 4; ++k) {
        const platform::SceneObject& die = *game.Dice()[k];
        const platform::Vec2 at = die.WorldPosition();
        float reach = 0.0f;
        for (platform::Vec2 p : die.clickArea->points) reach = std::max(reach, std::fabs(p.y));
        EXPECT_EQ(std::copysign(1.0f, at.x), sides[k][0]) << die.Name();
        EXPECT_EQ(std::copysign(1.0f, at.y), sides[k][1]) << die.Name();
        EXPECT_GT(std::fabs(at.y) - reach, halfBoard) << die.Name() << " overlaps the board";
        EXPECT_GT(at.y - reach, bannerTop) << die.Name() << " reaches into the banner";
        EXPECT_LT(std::fabs(at.y) + reach, GameScene::VIEW_HEIGHT / 2.0f) << die.Name();
        EXPECT_LT(std::fabs(at.x) + reach, halfBoard) << die.Name();
    }
}

class GameSceneOnTallPhone : public GameSceneTest {
protected:
    GameSceneOnTallPhone() : GameSceneTest(1080, 2340) {}
};

TEST_F(GameSceneOnTallPhone, StartFitsTheBoardToTheScreen) {
    game.Start();
    EXPECT_NEAR(game.GameBoard()->localScale.x, 0.8212f, 1e-4f);
}

TEST_F(GameSceneTest, AFourPlayerMatchSetsUpInEitherTheme) {
    game.Start();
    EXPECT_EQ(game.GameBoard()->localScale, (platform::Vec2{1.0f, 1.0f}));  // 9 : 16 fits
    for (GameTheme theme : {GameTheme::Bright, GameTheme::Dark}) {
        SCOPED_TRACE(theme == GameTheme::Bright ? "bright" : "dark");
        ASSERT_TRUE(game.BoardSetup().SetupGameBoard(PlayerColor::Blue, GameType::WithBot,
                                                     PlayerCount::Four, theme))
            << game.BoardSetup().LastError();
        const std::vector<platform::ObjectRef> pieces = Pieces();
        ASSERT_EQ(pieces.size(), 16u);
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(pieces[4 * j + i]->Name(),
                          "Piece" + std::to_string(j) + std::to_string(i));
        const std::string prefix = theme == GameTheme::Bright ? "pieces/bright_" : "pieces/dark_";
        EXPECT_EQ(pieces[0]->Find("Scale/Color")->sprite->sprite->path, prefix + "blue");
        EXPECT_EQ(pieces[4]->Find("Scale/Color")->sprite->sprite->path, prefix + "red");
        EXPECT_EQ(game.BoardPicture()->sprite->sprite->path, "board/board_blue");
        for (platform::ObjectRef die : game.Dice()) EXPECT_TRUE(die->ActiveSelf());

        game.BoardSetup().ClearGameBoard();
        game.Logic().ClearGameData();
        EXPECT_TRUE(Pieces().empty());
    }
    EXPECT_EQ(game.Ads().interstitialsAsked, 2);
}

TEST_F(GameSceneTest, AClickOnTheUsersDieRollsItWithItsSounds) {
    game.Start();
    ASSERT_TRUE(game.BoardSetup().SetupGameBoard(PlayerColor::Red, GameType::Local,
                                                 PlayerCount::Two, GameTheme::Bright));
    EXPECT_EQ(scene.Click(game.Dice()[0]->WorldPosition()), game.Dice()[0]);
    for (int frame = 0; frame < 50; ++frame) {  // most of the one-second roll
        scheduler.Advance(1.0 / 60.0);
        tweens.Update(1.0f / 60.0f);
    }
    ASSERT_EQ(sound.played.size(), 2u);
    EXPECT_EQ(sound.played[0].path, "sounds/DiceUnRoll");
    EXPECT_EQ(sound.played[1].path, "sounds/DiceRoll");
}

TEST_F(GameSceneTest, TheStandInGameOverListAddsThePlayerLeft) {
    ASSERT_TRUE(game.BoardSetup().SetupGameBoard(PlayerColor::Red, GameType::WithBot,
                                                 PlayerCount::Four, GameTheme::Bright));
    std::vector<int> winners{2, 0, 3};
    game.Logic().GameUIRef->ShowGameOverScreen(winners);
    EXPECT_EQ(winners, (std::vector<int>{2, 0, 3, 1}));
}

}  // namespace
}  // namespace ludo
