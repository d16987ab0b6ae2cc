// GameUI itself: the scene start, the back key, Home, showing and hiding panels, the players'
// colours and the test hook of the dice. What each screen does is in its file in screens/.

#include <string>
#include <utility>

#include "platform/scene/SceneObject.h"
#include "ui/GameUI.h"

namespace ludo {

GameUI::GameUI(platform::TweenSystem& tweens, platform::Input& input, platform::System& system,
               platform::Log& log)
    : tweens_(tweens), input_(input), system_(system), log_(log) {}

void GameUI::Start() {
    SetShown(Panel::Game, false);
    SetShown(Panel::GameOver, false);
    SetShown(continueButton, MatchSaveRef != nullptr && MatchSaveRef->Check());
    SetShown(onlineButton, OnlineRef != nullptr);
    if (OnlineRef == nullptr) modeToggles->localPosition.y = ModesLowerWithoutOnline();
    InitializeUserSelection();
    PlayMainScreenAnimations();
}

// The first case that holds acts. The exit and leave panels close only by their buttons.
void GameUI::CheckBackKey() {
    if (!input_.GetKeyDown(platform::Key::Back)) return;
    const PanelEntry* panel = Shown().BackKeyActsOn();
    if (panel == nullptr) return;
    switch (panel->back) {
        case BackKey::Closes: SetShown(panel->panel, false); break;
        case BackKey::Opens: SetShown(panel->opens, true); break;
        case BackKey::GoesHome: OnClickHome(); break;
        case BackKey::PassesOver: break;
    }
}

void GameUI::OnClickHome() {
    // Home leaves an online room too: a match's as the match is cleared, a waiting room's and
    // a stopped one's here.
    if (OnlineRef != nullptr && (IsShown(Panel::Room) || IsShown(Panel::Offline)))
        OnlineRef->Leave();
    LeaveMatch();
    SetShown(Panel::Game, false);
    SetShown(Panel::GameOver, false);
    SetShown(Panel::Leave, false);
    SetShown(Panel::Room, false);
    SetShown(Panel::Offline, false);
    SetShown(Panel::Online, false);
    ShowSelectionScreen();
    if (AdManagerRef != nullptr) AdManagerRef->ShowInterstitial();
}

void GameUI::LeaveMatch() {
    SetShown(finishButton, false);
    tweens_.CancelAll(false);
    // Nothing runs any more: the game-over title keeps its angle for the next spin.
    StopGameOverTitileImageTween();
    GameBoardSetupRef->ClearGameBoard();
    GameLogicRef->ClearGameData();
    DropSavedMatch();
}

void GameUI::ShowScreen(platform::ObjectRef genericScreen) { SetShown(genericScreen, true); }

void GameUI::HideScreen(platform::ObjectRef genericScreen) { SetShown(genericScreen, false); }

void GameUI::RollDiceWith(int wantedFaceCount) {
    GameLogicRef->currentWantedRolledDiceFaceCount = wantedFaceCount;
    GameLogicRef->isTestingWithWantedDice = true;
}

platform::Color GameUI::PlayerColorOf(int player) const {
    return (*currentColors)[GameBoardSetupRef->pieceColorSpritesIndex[player]];
}

const platform::Sprite* GameUI::MarkOf(int player) const {
    const auto& marks = selectedGameTheme == GameTheme::Dark ? darkColorSprite : brightColorSprite;
    return marks[static_cast<std::size_t>(GameBoardSetupRef->pieceColorSpritesIndex[player])];
}

ShownPanels GameUI::Shown() const {
    ShownPanels shown;
    for (const PanelEntry& entry : PANELS)
        if (IsShown(entry.panel)) shown.Add(entry.panel);
    return shown;
}

bool GameUI::IsShown(Panel panel) const { return IsShown(this->*EntryOf(panel).object); }

void GameUI::SetShown(Panel panel, bool shown) {
    const PanelEntry& entry = EntryOf(panel);
    SetShown(this->*entry.object, shown);
    if (entry.alongside != nullptr) SetShown(this->*entry.alongside, shown);
}

void GameUI::SetText(platform::ObjectRef label, std::string text) {
    if (platform::SceneObject* o = label.Get()) o->text->text = std::move(text);
}

void GameUI::SetShown(platform::ObjectRef panel, bool shown) {
    if (platform::SceneObject* o = panel.Get()) o->SetActive(shown);
}

bool GameUI::IsShown(platform::ObjectRef panel) {
    const platform::SceneObject* o = panel.Get();
    return o && o->ActiveSelf();
}

}  // namespace ludo
