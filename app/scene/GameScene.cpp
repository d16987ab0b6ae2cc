#include "app/scene/GameScene.h"

#include <string>

#include "board/BoardShape.h"
#include "board/DieObject.h"
#include "board/GameDice.h"
#include "board/PieceTemplate.h"
#include "board/SpriteObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace ludo {

namespace {

// Dice sit above and below the board, centred under their yards (six cells from the board's
// edge), clear of the board and of the banner strip.
constexpr float YARD_CENTRE = GameScene::BOARD_SIZE / 2.0f - 3.0f * static_cast<float>(CELL_PITCH);
constexpr float DICE_ROW = 3.3f;
// Seat 1 bottom left, then clockwise: top left, top right, bottom right.
constexpr platform::Vec3 DICE_PLACES[4] = {{-YARD_CENTRE, -DICE_ROW, 0.0f},
                                           {-YARD_CENTRE, DICE_ROW, 0.0f},
                                           {YARD_CENTRE, DICE_ROW, 0.0f},
                                           {YARD_CENTRE, -DICE_ROW, 0.0f}};

constexpr const char* COLOR_NAMES[4] = {"red", "green", "yellow", "blue"};

std::array<const platform::Sprite*, 4> PieceSprites(platform::Scene& scene, const char* theme) {
    std::array<const platform::Sprite*, 4> sprites{};
    for (int c = 0; c < 4; ++c)
        sprites[c] = scene.LoadSprite(std::string("pieces/") + theme + "_" + COLOR_NAMES[c]);
    return sprites;
}

}  // namespace

GameScene::GameScene(const platform::Services& services)
    : services_(services),
      gameLogic_(services.scheduler, services.tweens, services.random, services.log),
      screens_(gameLogic_),
      audioFX_(services.sound) {
    platform::Scene& scene = services.scene;
    scene.SetSortingLayers({"Board", "Dice", "PlayerNormal", "Player1", "Player2", "Player3",
                            "Player4", "Player5", "Player6", "Player7", "Player8", "Player9",
                            "Moving", "Highlighted", "UI"});

    gameBoard_ = scene.Create("GameBoard");
    screenFit_ = &gameBoard_->AddComponent<ScreenResolutionManager>();
    screenFit_->gameboard = gameBoard_;

    boardSetupObject_ = scene.Create("BoardSetup", gameBoard_);
    boardPicture_ =
        CreateSpriteObject(scene, boardSetupObject_, "Board",
                           {"board/board_bright", "Board", 0, {BOARD_SIZE, BOARD_SIZE}});

    for (int k = 0; k < 4; ++k)
        dice_[k] = BuildDie(scene, services.tweens, gameBoard_, "Dice" + std::to_string(k + 1),
                            DICE_PLACES[k]);

    templates_ = scene.Create("Templates");
    templates_->SetActive(false);
    pieceTemplate_ = BuildPieceTemplate(scene, services.tweens, templates_);

    gameLogic_.GameUIRef = &screens_;
    gameLogic_.AudioFXRef = &audioFX_;
    gameLogic_.AdManagerRef = &ads_;

    GameBoardSetup& setup =
        boardSetupObject_->AddComponent<GameBoardSetup>(services.resources, services.log);
    boardSetup_ = &setup;
    setup.GameLogicRef = &gameLogic_;
    setup.AudioFXRef = &audioFX_;
    setup.pieceTemplate = pieceTemplate_;
    setup.boardTransform = boardPicture_;
    for (int k = 0; k < 4; ++k) setup.gameDice[k] = dice_[k]->GetComponent<GameDice>();
    setup.themeBrightPieceColorSprites = PieceSprites(scene, "bright");
    setup.themeBrightBoardSprite = scene.LoadSprite("board/board_bright");
    for (int c = 0; c < 4; ++c)
        setup.themeBrightBoardSpriteArrayRef[c] =
            scene.LoadSprite(std::string("board/board_") + COLOR_NAMES[c]);
    setup.themeGooglePieceColorSprites = PieceSprites(scene, "dark");
    setup.themeGoogletBoardSprite = scene.LoadSprite("board/board_dark");
}

GameScene::~GameScene() {
    // The components hold pointers into this object: they go first.
    services_.scene.Destroy(gameBoard_);
    services_.scene.Destroy(templates_);
}

void GameScene::Start() { screenFit_->Start(services_.screen); }

platform::Color GameScene::BackgroundColor(GameTheme theme) {
    return theme == GameTheme::Dark ? platform::Color{0.09f, 0.10f, 0.13f, 1.0f}
                                    : platform::Color{0.93f, 0.95f, 0.98f, 1.0f};
}

}  // namespace ludo
