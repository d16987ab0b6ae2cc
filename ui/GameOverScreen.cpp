// GameUI: the rank badges on the board and the game-over screen.

#include <algorithm>
#include <string>

#include "platform/scene/SceneObject.h"
#include "ui/GameUI.h"
#include "ui/GenericWinElement.h"

namespace ludo {

namespace {

constexpr int ENDLESS = -1;
// The title turns two whole turns every three seconds, steadily, from wherever it stands.
constexpr float TITLE_SPIN_DEGREES = -720.0f;
constexpr float TITLE_SPIN_SECONDS = 3.0f;
constexpr float TITLE_UPRIGHT_SECONDS = 0.5f;
constexpr platform::Vec3 Z_AXIS{0.0f, 0.0f, 1.0f};

}  // namespace

void GameUI::EnableWinElementOf(int winIndex, int winRank) {
    // Player k sits at seat k + 1, but the second of two players at seat 3.
    const bool secondOfTwo = winIndex == 1 && selectedPlayerCount == PlayerCount::Two;
    const platform::ObjectRef badge = winElements[secondOfTwo ? 2 : winIndex];
    SetShown(badge, true);
    const int colorIndex = GameBoardSetupRef->pieceColorSpritesIndex[winIndex];
    if (!secondOfTwo) log_.Write("calculatedIndex == " + std::to_string(colorIndex));
    badge->GetComponent<GenericWinElement>()->SetColorAndSprite((*currentColors)[colorIndex],
                                                                winRankSprites[winRank]);
}

platform::Color GameUI::PlayerColorOf(int player) const {
    return (*currentColors)[GameBoardSetupRef->pieceColorSpritesIndex[player]];
}

void GameUI::ShowGameOverScreen(std::vector<int>& winnerList) {
    SetShown(gameplayBoard, false);
    SetShown(gameplayScreen, false);
    SetShown(dicePanelParent, false);
    for (const platform::ObjectRef row : winnerListArray) SetShown(row, false);

    // The one player still on the board comes last.
    for (int i = 0; i < GameLogicRef->CURRENT_PLAYER_COUNT; ++i) {
        if (std::find(winnerList.begin(), winnerList.end(), i) != winnerList.end()) continue;
        log_.Write("last winner added = " + std::to_string(i));
        winnerList.push_back(i);
        break;
    }

    std::string winnerString;
    for (std::size_t a = 0; a < winnerList.size(); ++a) {
        log_.Write("i = " + std::to_string(a));
        winnerString += std::to_string(winnerList[a]);
        log_.Write("winnerString = " + winnerString);
        const platform::ObjectRef row = winnerListArray[a];
        SetShown(row, true);
        // Rows name players by turn order from 1: the user is "Player 1".
        SetText(row->Find("Image_name/Text_name"), "Player " + std::to_string(winnerList[a] + 1));
        if (DiceChart* chart = winnerDiceCharts[a])
            chart->Show(GameLogicRef->DiceCounts()[static_cast<std::size_t>(winnerList[a])],
                        PlayerColorOf(winnerList[a]));
    }
    SetText(winnerListText, winnerString);
    DropSavedMatch();
    SetShown(gameOverScreenPanel, true);
    PlayGameOverTitleImageTween();
}

void GameUI::PlayGameOverTitleImageTween() {
    tweens_.RotateAround(gameOverTitielImageRect, Z_AXIS, TITLE_SPIN_DEGREES,
                         {.duration = TITLE_SPIN_SECONDS, .repeat = ENDLESS});
}

void GameUI::StopGameOverTitileImageTween() {
    if (!tweens_.IsTweening(gameOverTitielImageRect)) return;
    tweens_.Cancel(gameOverTitielImageRect);
    tweens_.RotateZ(gameOverTitielImageRect, 0.0f,
                    {.duration = TITLE_UPRIGHT_SECONDS, .ease = platform::Ease::OutCubic});
}

}  // namespace ludo
