// GameUI: the back key, Home, quitting, the links and the test hook of the dice.

#include <string>

#include "platform/scene/SceneObject.h"
#include "ui/GameUI.h"

namespace ludo {

// The first case that holds acts. The exit and leave panels close only by their buttons.
void GameUI::CheckBackKey() {
    if (!input_.GetKeyDown(platform::Key::Back)) return;
    if (IsShown(localGamePlaySelectionParent)) {
        SetShown(localGamePlaySelectionParent, false);
    } else if (IsShown(settingPanelParent)) {
        SetShown(settingPanelParent, false);
    } else if (IsShown(dicePanelParent)) {
        SetShown(dicePanelParent, false);
    } else if (IsShown(gameplayBoard)) {
        SetShown(leaveGamePlayPanelScreen, true);
    } else if (IsShown(mainSelectionScreenPanel)) {
        SetShown(exiteFromGamePanel, true);
    }
}

void GameUI::OnClickHome() {
    tweens_.CancelAll(false);
    // Nothing runs any more: the game-over title keeps its angle for the next spin.
    StopGameOverTitileImageTween();
    GameBoardSetupRef->ClearGameBoard();
    GameLogicRef->ClearGameData();
    DropSavedMatch();
    SetShown(gameplayBoard, false);
    SetShown(gameplayScreen, false);
    SetShown(gameOverScreenPanel, false);
    SetShown(leaveGamePlayPanelScreen, false);
    ShowSelectionScreen();
    if (AdManagerRef != nullptr) AdManagerRef->ShowInterstitial();
}

void GameUI::OnClickExit() { system_.Quit(); }

void GameUI::QuiteGame() { system_.Quit(); }

void GameUI::OnRate() { OpenLink(storePageLink, "store page"); }

void GameUI::RateUs() { OpenLink(gameLink, "store page"); }

void GameUI::OnPrivacyPolicy() { OpenLink(privacyPolicyLink, "privacy policy"); }

void GameUI::OpenLink(const std::string& link, const char* page) {
    if (link.empty()) {
        log_.Write(std::string("No ") + page + " link is configured");
        return;
    }
    system_.OpenUrl(link);
}

void GameUI::ShowScreen(platform::ObjectRef genericScreen) { SetShown(genericScreen, true); }

void GameUI::HideScreen(platform::ObjectRef genericScreen) { SetShown(genericScreen, false); }

void GameUI::RollDiceWith(int wantedFaceCount) {
    GameLogicRef->currentWantedRolledDiceFaceCount = wantedFaceCount;
    GameLogicRef->isTestingWithWantedDice = true;
}

}  // namespace ludo
