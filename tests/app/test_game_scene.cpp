#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/scene/GameScene.h"
#include "board/GameDice.h"
#include "board/GamePiece.h"
#include "platform/headless/MemorySettingsStore.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "tests/app/HeadlessGame.h"

namespace ludo {
namespace {

using testsupport::GameAppTest;
using testsupport::HeadlessGame;

std::vector<platform::ObjectRef> PiecesOf(GameScene& game) {
    std::vector<platform::ObjectRef> pieces;
    for (platform::ObjectRef child : game.BoardSetupObject()->Children())
        if (child->GetComponent<GamePiece>()) pieces.push_back(child);
    return pieces;
}

TEST_F(GameAppTest, BuildsTheBoardTheDiceAnInactivePieceTemplateAndTheLayersInOrder) {
    GameScene& scene = game.Game();
    ASSERT_TRUE(scene.GameBoard()->Find("BoardSetup/Board"));
    EXPECT_EQ(scene.BoardPicture()->sprite->size,
              (platform::Vec2{GameScene::BOARD_SIZE, GameScene::BOARD_SIZE}));
    EXPECT_EQ(scene.BoardPicture()->sprite->sortingLayer, "Board");
    EXPECT_FALSE(scene.PieceTemplate()->ActiveInHierarchy());
    EXPECT_TRUE(scene.PieceTemplate()->GetComponent<GamePiece>());
    EXPECT_FALSE(scene.PieceTemplate()->Find("Scale/PlusSign")->ActiveSelf());

    const std::vector<std::string> layers{
        "Board",   "Dice",    "PlayerNormal", "Player1", "Player2",     "Player3", "Player4",
        "Player5", "Player6", "Player7",      "Player8", "Player9",     "Moving",  "Highlighted",
        "Badges",  "UI",      "Ads"};
    const platform::Scene& objects = game.app.Scene();
    EXPECT_EQ(objects.SortingLayerOrder(layers[0]), 0);
    for (std::size_t i = 1; i < layers.size(); ++i)
        EXPECT_EQ(objects.SortingLayerOrder(layers[i]), objects.SortingLayerOrder(layers[i - 1]) + 1)
            << layers[i];

    const GameBoardSetup& setup = scene.BoardSetup();
    EXPECT_EQ(setup.GameLogicRef, &scene.Logic());
    EXPECT_EQ(setup.AudioFXRef, &scene.AudioFX());
    EXPECT_EQ(scene.Logic().GameUIRef, &scene.GameUI());
    EXPECT_EQ(setup.boardTransform, scene.BoardPicture());
    EXPECT_EQ(setup.pieceTemplate, scene.PieceTemplate());
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(setup.gameDice[k], scene.Dice()[k]->GetComponent<GameDice>());
    EXPECT_EQ(setup.themeGooglePieceColorSprites[3]->path, "pieces/dark_blue");
    EXPECT_EQ(setup.themeBrightBoardSpriteArrayRef[2]->path, "board/board_yellow");
}

TEST_F(GameAppTest, EachDieSitsBesideItsYardClearOfTheBoardAndTheBanner) {
    const float halfBoard = GameScene::BOARD_SIZE / 2.0f;
    const float bannerTop = -GameScene::VIEW_HEIGHT / 2.0f + GameScene::BANNER_HEIGHT;
    // Seat 1 bottom left, then clockwise.
    const float sides[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    for (int k = 0; k < 4; ++k) {
        const platform::SceneObject& die = *game.Game().Dice()[k];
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

TEST(GameAppFit, StartAndResizeFitTheBoardFromTheScenesOwnScale) {
    platform::MemorySettingsStore settings;
    HeadlessGame game(settings, 1080, 2340);
    game.app.Start();
    EXPECT_NEAR(game.Game().GameBoard()->localScale.x, 0.8212f, 1e-4f);
    game.app.Resize(1080, 1920);  // 9 : 16 fits: back to the scene's own scale
    EXPECT_FLOAT_EQ(game.Game().GameBoard()->localScale.x, 1.0f);
    game.app.Resize(1080, 2340);
    EXPECT_NEAR(game.Game().GameBoard()->localScale.x, 0.8212f, 1e-4f);
    EXPECT_NEAR(game.Game().Canvas()->localScale.x, 0.8212f, 1e-3f) << "the screens shrink alike";
}

TEST_F(GameAppTest, AFourPlayerMatchSetsUpInEitherTheme) {
    GameScene& scene = game.Game();
    EXPECT_EQ(scene.GameBoard()->localScale, (platform::Vec2{1.0f, 1.0f}));  // 9 : 16 fits
    for (GameTheme theme : {GameTheme::Bright, GameTheme::Dark}) {
        SCOPED_TRACE(theme == GameTheme::Bright ? "bright" : "dark");
        ASSERT_TRUE(scene.BoardSetup().SetupGameBoard(PlayerColor::Blue, GameType::WithBot,
                                                      PlayerCount::Four, theme))
            << scene.BoardSetup().LastError();
        const std::vector<platform::ObjectRef> pieces = PiecesOf(scene);
        ASSERT_EQ(pieces.size(), 16u);
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(pieces[4 * j + i]->Name(),
                          "Piece" + std::to_string(j) + std::to_string(i));
        const std::string prefix = theme == GameTheme::Bright ? "pieces/bright_" : "pieces/dark_";
        EXPECT_EQ(pieces[0]->Find("Scale/Color")->sprite->sprite->path, prefix + "blue");
        EXPECT_EQ(pieces[4]->Find("Scale/Color")->sprite->sprite->path, prefix + "red");
        EXPECT_EQ(scene.BoardPicture()->sprite->sprite->path, "board/board_blue");
        for (platform::ObjectRef die : scene.Dice()) EXPECT_TRUE(die->ActiveSelf());

        scene.BoardSetup().ClearGameBoard();
        scene.Logic().ClearGameData();
        EXPECT_TRUE(PiecesOf(scene).empty());
    }
    EXPECT_EQ(scene.Ads().interstitialsAsked, 2);
}

TEST_F(GameAppTest, ATapOnTheUsersDieRollsItWithItsSounds) {
    ASSERT_TRUE(game.Tap("play"));
    game.TakeSounds();
    ASSERT_TRUE(game.Tap("die"));
    game.Frames(50);  // most of the one-second roll
    EXPECT_EQ(game.TakeSounds(), (std::vector<std::string>{"DiceUnRoll", "DiceRoll"}));
}

}  // namespace
}  // namespace ludo
