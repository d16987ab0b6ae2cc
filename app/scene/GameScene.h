#pragma once

#include <array>

#include "app/scene/StandInAds.h"
#include "app/scene/StandInScreens.h"
#include "app/scene/StandInSoundEffects.h"
#include "board/BoardShape.h"
#include "board/GameBoardSetup.h"
#include "board/ScreenResolutionManager.h"
#include "core/GameLogic.h"
#include "core/GameTypes.h"
#include "platform/scene/Math.h"
#include "platform/scene/ObjectRef.h"
#include "platform/services/Services.h"

namespace ludo {

// The game's scene, built in code the way a scene file would describe it: every object,
// picture, draw layer and reference, and the components wired to each other.
//
//   GameBoard            fitted to the screen (ScreenResolutionManager)
//     BoardSetup         GameBoardSetup; the origin of board units, parent of the pieces
//       Board            the board picture, 5.4 x 5.4 units
//     Dice1 .. Dice4     die k beside the yard of seat k + 1
//   Templates            inactive holder
//     Piece              the piece template
//
// The view is portrait: VIEW_HEIGHT units high around the origin, so on a 480 : 854 screen
// the board fills the width; the ad banner takes the bottom BANNER_HEIGHT units.
class GameScene {
public:
    static constexpr auto BOARD_SIZE = static_cast<float>(ludo::BOARD_SIZE);
    static constexpr float VIEW_HEIGHT = BOARD_SIZE / ScreenResolutionManager::REFERENCE_RATIO;
    static constexpr float BANNER_HEIGHT = 0.75f;

    explicit GameScene(const platform::Services& services);
    ~GameScene();
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    // What runs when the scene starts: the board is fitted to the screen.
    void Start();

    GameLogic& Logic() { return gameLogic_; }
    GameBoardSetup& BoardSetup() { return *boardSetup_; }
    StandInAds& Ads() { return ads_; }
    platform::ObjectRef GameBoard() const { return gameBoard_; }
    platform::ObjectRef BoardSetupObject() const { return boardSetupObject_; }
    platform::ObjectRef BoardPicture() const { return boardPicture_; }
    platform::ObjectRef PieceTemplate() const { return pieceTemplate_; }
    const std::array<platform::ObjectRef, 4>& Dice() const { return dice_; }

    // What shows behind the board in each theme.
    static platform::Color BackgroundColor(GameTheme theme);

private:
    platform::Services services_;
    GameLogic gameLogic_;
    StandInScreens screens_;
    StandInSoundEffects audioFX_;
    StandInAds ads_;

    platform::ObjectRef gameBoard_;
    platform::ObjectRef boardSetupObject_;
    platform::ObjectRef boardPicture_;
    platform::ObjectRef templates_;
    platform::ObjectRef pieceTemplate_;
    std::array<platform::ObjectRef, 4> dice_;
    GameBoardSetup* boardSetup_ = nullptr;
    ScreenResolutionManager* screenFit_ = nullptr;
};

}  // namespace ludo
