/*
 * Builds the game's object tree and its screens in code, joins the rules, sound, settings and
 * screens by plain pointers, and fits the whole to the screen. The constructor makes the board
 * first and the screens second, because the screens are wired to the board's objects. Start then
 * fits the scene and starts the sound, the settings and the UI; FitToScreen can run again at each
 * new size. The object owns the logic and UI as members, while the scene holds the objects and
 * components that point back to them.
 */
#include "app/scene/GameScene.h"

#include <algorithm>
#include <string>
#include <utility>

#include "board/BoardShape.h"
#include "board/DieObject.h"
#include "board/GameDice.h"
#include "board/PieceTemplate.h"
#include "board/SpriteObject.h"
#include "core/GameWords.h"
#include "core/Palette.h"
#include "board/YardTap.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "ui/screens/Screens.h"

namespace ludo {

namespace {

// Dice sit above and below the board, centred under their yards, clear of the board and of
// the banner strip.
constexpr auto YARD_AT = static_cast<float>(YARD_CENTRE);
constexpr float DICE_ROW = 3.3f;
// Seat 1 bottom left, then clockwise: top left, top right, bottom right.
constexpr platform::Vec3 DICE_PLACES[4] = {{-YARD_AT, -DICE_ROW, 0.0f},
                                           {-YARD_AT, DICE_ROW, 0.0f},
                                           {YARD_AT, DICE_ROW, 0.0f},
                                           {YARD_AT, -DICE_ROW, 0.0f}};
// In the same seat order as DICE_PLACES; the yard taps and the win badges both take their places
// from here, so the two orders must change together.
constexpr std::array<platform::Vec2, 4> YARD_CENTRES{{{-YARD_AT, -YARD_AT},
                                                      {-YARD_AT, YARD_AT},
                                                      {YARD_AT, YARD_AT},
                                                      {YARD_AT, -YARD_AT}}};

// The sprite at index c belongs to entry c of COLOR_WORDS, so the order of that table decides
// which colour a piece shows.
std::array<const platform::Sprite*, 4> PieceSprites(platform::Scene& scene, GameTheme theme) {
    std::array<const platform::Sprite*, 4> sprites{};
    for (int c = 0; c < 4; ++c)
        sprites[c] = scene.LoadSprite(std::string("pieces/") + THEME_WORDS.WordOf(theme) + "_" +
                                      COLOR_WORDS.entries[c].word);
    return sprites;
}

std::array<platform::Color, 4> SeatColors(GameTheme theme) {
    std::array<platform::Color, 4> colors{};
    for (std::size_t c = 0; c < colors.size(); ++c) colors[c] = ToColor(ScreenColors(theme)[c]);
    return colors;
}

}  // namespace

// Members are initialised in the order the header declares them, not the order written here:
// gameLogic_ must stay declared before controls_, which takes it.
GameScene::GameScene(const platform::Services& services, platform::Input& input)
    : services_(services),
      gameLogic_(services.scheduler, services.tweens, services.random, services.log),
      audioFX_(services.sound, services.settings),
      gameUI_(services.tweens, input, services.system, services.log),
      speedSetting_(services.settings),
      levelSetting_(services.settings),
      controls_(services.scene, gameLogic_) {
    BuildBoard();
    BuildScreens();
}

// This body runs before the members are destroyed, so the logic, sound and UI still exist while
// the components that point to them go.
GameScene::~GameScene() {
    // The components hold pointers into this object: they go first.
    services_.scene.Destroy(canvas_);
    services_.scene.Destroy(gameBoard_);
    services_.scene.Destroy(templates_);
}

void GameScene::BuildBoard() {
    platform::Scene& scene = services_.scene;
    gameBoard_ = scene.Create("GameBoard");
    screenFit_ = &gameBoard_->AddComponent<ScreenResolutionManager>();
    screenFit_->gameboard = gameBoard_;

    boardSetupObject_ = scene.Create("BoardSetup", gameBoard_);
    boardPicture_ =
        CreateSpriteObject(scene, boardSetupObject_, "Board",
                           {"board/board_bright", DrawLayer::Board, 0, {BOARD_SIZE, BOARD_SIZE}});

    for (int k = 0; k < 4; ++k) {
        dice_[k] = BuildDie(scene, services_.tweens, gameBoard_, "Dice" + std::to_string(k + 1),
                            DICE_PLACES[k]);
        themeLook_.AddText(dice_[k]->GetComponent<GameDice>()->turnName);
    }

    templates_ = scene.Create("Templates");
    // Switched off before the template is built under it, so the template is never in an active
    // holder.
    templates_->SetActive(false);
    pieceTemplate_ = BuildPieceTemplate(scene, services_.tweens, templates_);

    // The logic is constructed before the UI and the sound, so it gets its pointers to them here
    // instead of through its constructor.
    gameLogic_.GameUIRef = &gameUI_;
    gameLogic_.AudioFXRef = &audioFX_;

    GameBoardSetup& setup =
        boardSetupObject_->AddComponent<GameBoardSetup>(services_.resources, services_.log);
    boardSetup_ = &setup;
    setup.GameLogicRef = &gameLogic_;
    setup.AudioFXRef = &audioFX_;
    setup.pieceTemplate = pieceTemplate_;
    setup.boardTransform = boardPicture_;
    for (int k = 0; k < 4; ++k) setup.gameDice[k] = dice_[k]->GetComponent<GameDice>();
    // The yard's side in cells times the cell pitch gives the tap area's size in board units.
    BuildYardTaps(scene, boardSetupObject_, YARD_CENTRES,
                  static_cast<float>(YARD_SIZE * CELL_PITCH), setup);
    setup.themeBrightPieceColorSprites = PieceSprites(scene, GameTheme::Bright);
    setup.themeBrightBoardSprite = scene.LoadSprite("board/board_bright");
    for (int c = 0; c < 4; ++c)
        setup.themeBrightBoardSpriteArrayRef[c] =
            scene.LoadSprite(std::string("board/board_") + COLOR_WORDS.entries[c].word);
    // The members named Google take the Dark theme's pictures. Unlike Bright, Dark gets a single
    // board picture here, with none for each colour.
    setup.themeGooglePieceColorSprites = PieceSprites(scene, GameTheme::Dark);
    setup.themeGoogletBoardSprite = scene.LoadSprite("board/board_dark");
}

void GameScene::BuildScreens() {
    platform::Scene& scene = services_.scene;
    for (std::size_t e = 0; e < ludo::AudioFX::EFFECT_COUNT; ++e)
        audioFX_.audioFxClips[e] = {"sounds/" + std::string(ludo::AudioFX::EFFECT_NAMES[e])};
    // The sound buttons' pictures follow the theme too, whichever of them a button shows.
    audioFX_.soundOnOffSprites = {scene.LoadSprite("ui/icon_sound_on_bright"),
                                  scene.LoadSprite("ui/icon_sound_off_bright")};
    // The pair is keyed on the picture already in the array, so the array has to be filled first.
    themeLook_.AddPair(audioFX_.soundOnOffSprites[1], scene.LoadSprite("ui/icon_sound_off_dark"));
    for (const platform::Sprite*& slot : audioFX_.soundOnOffSprites) themeLook_.AddSlot(slot);

    speedSetting_.GameLogicRef = &gameLogic_;
    levelSetting_.GameLogicRef = &gameLogic_;
    gameUI_.LevelSettingRef = &levelSetting_;
    dicePanel_.GameLogicRef = &gameLogic_;
    dicePanel_.GameUIRef = &gameUI_;
    gameUI_.GameBoardSetupRef = boardSetup_;
    gameUI_.GameLogicRef = &gameLogic_;
    gameUI_.gameplayBoard = gameBoard_;
    gameUI_.brightColors = SeatColors(GameTheme::Bright);
    gameUI_.darkColor = SeatColors(GameTheme::Dark);
    BuildWinBadges(scene, boardSetupObject_, YARD_CENTRES, gameUI_);

    canvas_ = scene.Create("Canvas");
    // The layout needs the canvas, and the kit below dereferences it. FitToScreen and CanvasSize
    // also use it unchecked, relying on the constructor having made it.
    layout_.emplace(canvas_, BOARD_SIZE);
    const ScreenKit kit{scene, canvas_, *layout_, themeLook_, audioFX_, controls_};
    BuildSelectionScreen(kit, gameUI_);
    BuildColorAndCountPanel(kit, gameUI_, levelSetting_);
    BuildRoomScreen(kit, gameUI_);
    BuildGameScreen(kit, gameUI_);
    BuildDicePanel(kit, gameUI_, dicePanel_);
    BuildGameOverScreen(kit, gameUI_);
    BuildSettingsPanel(kit, gameUI_, speedSetting_);
    BuildNewMatchPanel(kit, gameUI_);
    BuildExitPanel(kit, gameUI_);
    BuildLeavePanel(kit, gameUI_);
    BuildOnlinePanel(kit, gameUI_);
    BuildOnlineMarks(kit, gameUI_);
    BuildOfflinePanel(kit, gameUI_);
}

void GameScene::Start() {
    FitToScreen();
    audioFX_.Start();
    speedSetting_.Start();
    levelSetting_.Start();
    gameUI_.Start();
}

void GameScene::FitToScreen() {
    // A new size is ours, not the rules': the fit starts again from the scene's own scale.
    gameBoard_->localScale = {1.0f, 1.0f};
    screenFit_->Start(services_.screen);
    const platform::Screen& screen = services_.screen;
    layout_->Apply(ViewSize(screen.Width(), screen.Height()));
    // Pixels to a world unit times the board's scale gives pixels to a board unit. The scale is
    // read after the fit, which may just have shrunk the board.
    const float pixelsPerBoardUnit = ViewOf().PixelsPerUnit(screen.Height()) *
                                     gameBoard_->localScale.x;
    // Turns points into pixels and pixels into board units: 25 points at density 2 are 50 pixels,
    // which at 100 pixels to a unit reach 0.5 units. Half a cell is the least, for screens where
    // the finger's reach comes out smaller.
    const float reach = PIECE_TAP_POINTS * screen.PixelsPerPoint() / pixelsPerBoardUnit;
    boardSetup_->SetPieceTapReach(std::max(reach, static_cast<float>(CELL_PITCH) / 2.0f));
}

void GameScene::SetLinks(std::string storePage, std::string privacyPolicy) {
    // Copied first and moved after: the other way round, the static gameLink would be given an
    // emptied string. That link is shared by every GameUI.
    ludo::GameUI::gameLink = storePage;
    gameUI_.storePageLink = std::move(storePage);
    gameUI_.privacyPolicyLink = std::move(privacyPolicy);
}

platform::View GameScene::ViewOf() { return {{0.0f, 0.0f}, VIEW_HEIGHT}; }

// The height is fixed and the width follows the screen's shape. At 480 x 854 it is 5.4 * 1.06 =
// 5.724 units, the board and 0.162 at either side.
platform::Vec2 GameScene::ViewSize(int width, int height) {
    return {ViewOf().UnitsWide(width, height), VIEW_HEIGHT};
}

}  // namespace ludo
