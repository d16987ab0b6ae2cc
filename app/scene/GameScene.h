#pragma once

#include <array>
#include <optional>
#include <string>

#include "board/BoardShape.h"
#include "board/GameBoardSetup.h"
#include "board/ScreenResolutionManager.h"
#include "core/GameLogic.h"
#include "core/GameTypes.h"
#include "platform/input/Input.h"
#include "platform/scene/Math.h"
#include "platform/scene/ObjectRef.h"
#include "platform/services/Services.h"
#include "platform/widgets/UiLayout.h"
#include "ui/AudioFX.h"
#include "ui/GameUI.h"
#include "ui/LevelSetting.h"
#include "ui/SpeedSetting.h"
#include "ui/ThemeLook.h"
#include "ui/screens/DicePanel.h"
#include "ui/screens/NamedControls.h"

namespace ludo {

// The game's scene, built in code the way a scene file would describe it: every object,
// picture, draw layer and reference, and the components wired to each other.
//
//   GameBoard            fitted to the screen (ScreenResolutionManager); GameUI's gameplayBoard
//     BoardSetup         GameBoardSetup; the origin of board units, parent of the pieces
//       Board            the board picture, 5.4 x 5.4 units
//       WinBadge1 .. 4   the rank badges at the yards of seats 1 to 4
//     Dice1 .. Dice4     die k beside the yard of seat k + 1
//   Templates            inactive holder
//     Piece              the piece template
//   Canvas               the screens (ui/screens/Screens.h), laid out by one UiLayout
//
// The view is portrait: VIEW_HEIGHT units high around the origin, so on a 480 : 854 screen
// the board fills the width but for BOARD_MARGIN of it at either side, and so it does on every
// narrower one, where the board shrinks with the width; the rounded corners of a phone's
// screen leave its outer cells whole. The ad banner takes the bottom BANNER_HEIGHT units. The program
// hands the ad manager to GameLogic and GameUI (their AdManagerRef); without one there are no
// ads.
class GameScene {
public:
    static constexpr auto BOARD_SIZE = static_cast<float>(ludo::BOARD_SIZE);
    static constexpr float BOARD_MARGIN = 0.03f;
    static constexpr float VIEW_HEIGHT =
        BOARD_SIZE * (1.0f + 2.0f * BOARD_MARGIN) / ScreenResolutionManager::REFERENCE_RATIO;
    static constexpr float BANNER_HEIGHT = 0.75f;
    // A tap this far from an offered piece's centre, in points, still takes it (the cell's half
    // where that is more): a finger's 24 points, and one to spare for where a tap lands.
    static constexpr float PIECE_TAP_POINTS = 25.0f;

    GameScene(const platform::Services& services, platform::Input& input);
    ~GameScene();
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    // What runs when the scene starts, in order: the board and the screens fitted to the
    // screen, the sound and speed settings applied, the selection screen shown with its
    // defaults and animations.
    void Start();
    // Fits the board (from the scene's own scale) and the screens to the screen's size; at
    // start and whenever the screen changes size.
    void FitToScreen();
    // The deployment's links; an empty one is off.
    void SetLinks(std::string storePage, std::string privacyPolicy);

    GameLogic& Logic() { return gameLogic_; }
    GameBoardSetup& BoardSetup() { return *boardSetup_; }
    ludo::GameUI& GameUI() { return gameUI_; }
    ludo::AudioFX& AudioFX() { return audioFX_; }
    ludo::SpeedSetting& SpeedSetting() { return speedSetting_; }
    ludo::LevelSetting& LevelSetting() { return levelSetting_; }
    ludo::DicePanel& DicePanel() { return dicePanel_; }
    ThemeLook& Look() { return themeLook_; }
    const ThemeLook& Look() const { return themeLook_; }
    NamedControls& Controls() { return controls_; }
    platform::ObjectRef GameBoard() const { return gameBoard_; }
    platform::ObjectRef BoardSetupObject() const { return boardSetupObject_; }
    platform::ObjectRef BoardPicture() const { return boardPicture_; }
    platform::ObjectRef PieceTemplate() const { return pieceTemplate_; }
    platform::ObjectRef Canvas() const { return canvas_; }
    // The view in canvas units, as the last fit laid the screens out.
    platform::Vec2 CanvasSize() const { return layout_->CanvasSize(); }
    const std::array<platform::ObjectRef, 4>& Dice() const { return dice_; }

    // The world view of the game and its size in world units on a screen of that size.
    static platform::View ViewOf();
    static platform::Vec2 ViewSize(int width, int height);

private:
    void BuildBoard();
    void BuildScreens();

    platform::Services services_;
    GameLogic gameLogic_;
    ludo::AudioFX audioFX_;
    ludo::GameUI gameUI_;
    ludo::SpeedSetting speedSetting_;
    ludo::LevelSetting levelSetting_;
    ludo::DicePanel dicePanel_;
    ThemeLook themeLook_;
    NamedControls controls_;

    platform::ObjectRef gameBoard_;
    platform::ObjectRef boardSetupObject_;
    platform::ObjectRef boardPicture_;
    platform::ObjectRef templates_;
    platform::ObjectRef pieceTemplate_;
    std::array<platform::ObjectRef, 4> dice_;
    GameBoardSetup* boardSetup_ = nullptr;
    ScreenResolutionManager* screenFit_ = nullptr;
    platform::ObjectRef canvas_;
    std::optional<platform::UiLayout> layout_;  // made with the canvas
};

}  // namespace ludo
