#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "board/GameBoardSetup.h"
#include "core/GameLogic.h"
#include "core/GameScreens.h"
#include "core/GameTypes.h"
#include "core/InterstitialAds.h"
#include "platform/input/Input.h"
#include "platform/scene/Math.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Sprite.h"
#include "platform/services/Log.h"
#include "platform/services/System.h"
#include "platform/tween/TweenSystem.h"
#include "platform/widgets/Toggle.h"
#include "ui/LevelSetting.h"
#include "ui/LogoText.h"
#include "ui/MatchSave.h"
#include "ui/OnlinePlay.h"
#include "ui/Panels.h"

namespace ludo {

class DiceChart;

// Every screen of the game: the selection screen with its four choices and the animated play
// button, the win badges on the board, the game-over screen, the back key, Home, quitting and
// the links. Which panel is shown is the whole state of the screens (Panels.h).
//
// Panels, rectangles and images are scene objects; text labels are objects with a text
// renderer; the screens (screens/) fill in every reference before Start. Each screen's file
// also defines the methods of that screen; GameUI.cpp holds the rest.
class GameUI final : public GameScreens {
public:
    GameUI(platform::TweenSystem& tweens, platform::Input& input, platform::System& system,
           platform::Log& log);
    GameUI(const GameUI&) = delete;
    GameUI& operator=(const GameUI&) = delete;

    // --- scene data, in declaration order ---
    GameBoardSetup* GameBoardSetupRef = nullptr;
    GameLogic* GameLogicRef = nullptr;
    InterstitialAds* AdManagerRef = nullptr;  // the ads the program hands in; null: no ads
    platform::ObjectRef mainSelectionScreenPanel;
    platform::ObjectRef playButtonRect;
    platform::ObjectRef playButtonBackground;
    std::array<platform::ObjectRef, 4> colorSelectionImages;
    platform::ObjectRef localGamePlaySelectionParent;
    platform::ObjectRef computerGamePlaySelectionParent;
    platform::ObjectRef localOrComputerGamePlaySelectionPanelTitleText;
    platform::ObjectRef settingPanelParent;
    platform::ObjectRef exiteFromGamePanel;
    std::array<platform::Toggle*, 4> colorSelectionToggleRefArray{};
    std::array<platform::Toggle*, 3> playerCountSelectionToggleRefArray{};
    platform::ObjectRef gameOverScreenPanel;
    std::array<platform::ObjectRef, 4> winnerListArray;
    platform::ObjectRef gameOverTitielImageRect;
    platform::ObjectRef winnerListText;  // kept as the rules write it, not drawn
    platform::ObjectRef gameOverResultText;  // where the person finished
    platform::ObjectRef gameplayBoard;
    platform::ObjectRef gameplayScreen;
    platform::ObjectRef leaveGamePlayPanelScreen;
    platform::ObjectRef logoText;
    std::array<platform::Color, 4> brightColors{};
    std::array<platform::Color, 4> darkColor{};
    std::array<const platform::Sprite*, 4> brightColorSprite{};
    std::array<const platform::Sprite*, 4> darkColorSprite{};
    std::array<platform::ObjectRef, 4> winElements;
    std::array<const platform::Sprite*, 4> winRankSprites{};
    // The dice: a chart on each game-over row, and the game screen's dice panel, which the
    // back key closes first and the game-over screen closes.
    std::array<DiceChart*, 4> winnerDiceCharts{};
    platform::ObjectRef dicePanelParent;
    // Taking up a saved match: the button beside Play, shown while a save can be continued,
    // and the mode and theme toggles (by GameType and GameTheme) that show its choices.
    platform::ObjectRef continueButton;
    std::array<platform::Toggle*, 2> gameModeToggleRefArray{};
    std::array<platform::Toggle*, 2> gameThemeToggleRefArray{};
    MatchSave* MatchSaveRef = nullptr;  // null: no match is kept
    // What Play asks while Continue is offered: a new match, or the saved one.
    platform::ObjectRef newMatchPanel;
    // On the game screen once no person is left to play: the rest decided at once.
    platform::ObjectRef finishButton;
    // On the game screen in the first match the game starts, until a six is rolled.
    platform::ObjectRef firstMatchHint;
    // Under the mode toggles: the colour and count the chosen mode will play.
    platform::ObjectRef choiceLineText;
    // Computer mode's part of the colour-and-count card: the level toggles and the taller card
    // behind them; and the level setting they show, which a saved match taken up sets.
    platform::ObjectRef levelSelectionParent;
    platform::ObjectRef computerCardImage;
    LevelSetting* LevelSettingRef = nullptr;

    // Online play, when the program has a match server; null: the Online button is hidden.
    OnlinePlay* OnlineRef = nullptr;
    platform::ObjectRef onlineButton;  // on the selection screen, under the modes
    platform::ObjectRef modeToggles;   // the modes' holder: a row lower without Online
    // The Online card: Create with 2, 3 or 4 seats, or Join with the code typed in its field.
    platform::ObjectRef onlinePanel;
    platform::ObjectRef codeFieldText;
    platform::ObjectRef onlineStatusText;
    // The waiting room: the code large with Copy, a row per seat (its colour, name and state),
    // Start for the creator.
    platform::ObjectRef roomPanel;
    platform::ObjectRef roomCodeText;
    struct RoomRow {
        platform::ObjectRef row;
        platform::ObjectRef swatch;  // has a sprite renderer
        platform::ObjectRef name;
        platform::ObjectRef state;
    };
    std::array<RoomRow, 4> roomRows{};
    platform::ObjectRef roomStartButton;
    platform::ObjectRef roomStartLabel;
    platform::ObjectRef roomStatusText;
    // During an online match: the banner while the connection is down, the ring of the turn's
    // time round the die to move (its dots go out one by one as the time runs), and the mark
    // of a seat the computer plays because its person is away.
    platform::ObjectRef reconnectingBanner;
    std::array<platform::ObjectRef, 4> turnRings{};  // one round each of the board's dice
    std::array<platform::ObjectRef, 4> awayMarks{};
    // Online play stopped: why, with Home.
    platform::ObjectRef offlinePanel;
    platform::ObjectRef offlineMessageText;
    platform::ObjectRef playAgainButton;
    // On the game-over screen of an online match: the check of its dice, and Play again as
    // another person asked it or the server answers it.
    // The dice's check at an online match's end, in two lines: too long for one.
    platform::ObjectRef diceCheckText;
    platform::ObjectRef diceSeedText;
    platform::ObjectRef rematchText;

    // The links of this deployment; empty when it has none, and then nothing is opened.
    std::string storePageLink;
    std::string privacyPolicyLink;

    // The store page of the app, for the whole program.
    static inline std::string gameLink;

    // The logo in each theme's colours; the bright one is also the scene's first.
    static constexpr const char* BRIGHT_LOGO = BRIGHT_LOGO_TEXT.data();
    static constexpr const char* DARK_LOGO = DARK_LOGO_TEXT.data();

    // --- when the scene starts (GameUI.cpp) ---
    void Start();

    // --- the selection screen (screens/SelectionScreen.cpp) ---
    void OnValueChangedGameModeToggle(platform::Toggle& toggle);
    void OnValueChangedGameThemeToggle(platform::Toggle& toggle);
    // Starts a new match; while a saved match is offered, asks first (the new-match panel).
    void OnClickPlay();
    // The new-match panel's answer: a new match, and the saved one forgotten.
    void OnClickNewMatch();
    // Takes up the saved match: its choices become the screen's, and the board is set up as
    // the save left it. A save the board cannot take is set aside, back to the choices.
    void OnClickContinue();
    void InitializeUserSelection();
    // The line under the mode toggles, from the current choices.
    void ShowChoice();
    void PlayMainScreenAnimations();
    void StopMainScreenAnimations();
    void StartPlayButtonTween();
    void StartPlayButtonBkTween();

    // --- the colour-and-count panel (screens/ColorAndCountPanel.cpp) ---
    void OnValueChangedPlayerColorToggle(platform::Toggle& toggle);
    void OnValueChangedPlayerCountToggle(platform::Toggle& toggle);
    void DoSelectedColorToggleButtonRingAnimation(platform::ObjectRef ring);
    void DoSelectedPlayerCountToggleButtonRingAnimation(platform::ObjectRef ring);
    // The level toggles shown in computer mode, hidden in local mode.
    void ShowLevelChoice();

    // --- online play (screens/OnlinePanel.cpp, RoomPanel.cpp, OnlineMatchMarks.cpp,
    // OfflinePanel.cpp) ---
    void OnClickOnline();
    void OnClickCreate(int players);
    // The code field takes the keyboard's text; tapped again, or on Join, it lets it go.
    void OnClickCodeField();
    void OnClickJoin();
    // Run every frame: typed text goes to the code field while it takes it.
    void CheckTyping();
    const std::string& TypedCode() const { return typedCode_; }
    void OnClickCopy();
    void OnClickStart();
    // The program's side says what online play shows now.
    void ShowOnline();
    // Run every frame of an online match: the ring of the turn's time.
    void ShowTurnTime();
    // How many of the ring's dots are lit; 0 when it is hidden.
    int TurnRingLit() const { return ringLit_; }
    // The short form of a digest, as the screens show it.
    static std::string Fingerprint(const std::string& hex);

    // --- the game screen (screens/GameScreen.cpp) ---
    // Finish: the rules decide the rest of the match at once, the way it would play out.
    void OnClickFinish();
    // Finish is offered while only bots are left to play a match that is not over.
    void OfferFinish();
    // The first six ends the hint of the first match.
    void DiceRolled(int player, int value) override;

    // --- the badges on the board (screens/WinBadges.cpp) ---
    void EnableWinElementOf(int winIndex, int winRank) override;
    void DisableAllWinElements();

    // --- the game-over screen (screens/GameOverScreen.cpp) ---
    void ShowGameOverScreen(std::vector<int>& winnerList) override;
    // Another match of the same kind (mode, colour, count, theme), the way Play starts one.
    void OnClickPlayAgain();
    void PlayGameOverTitleImageTween();
    void StopGameOverTitileImageTween();

    // --- navigation (GameUI.cpp; the links in screens/SettingsPanel.cpp, quitting in
    // screens/ExitPanel.cpp) ---
    // Run every frame: a press of the back key closes or opens one panel.
    void CheckBackKey();
    void OnClickHome();
    void OnClickExit();
    void QuiteGame();
    void OnRate();
    void RateUs();
    void OnPrivacyPolicy();
    void ShowScreen(platform::ObjectRef genericScreen);
    void HideScreen(platform::ObjectRef genericScreen);
    void RollDiceWith(int wantedFaceCount);

    // --- the panels shown (GameUI.cpp) ---
    ShownPanels Shown() const;
    bool IsShown(Panel panel) const;
    // A panel and what is shown alongside it.
    void SetShown(Panel panel, bool shown);

    // The current choices, for the screens' own state and the tests.
    PlayerColor SelectedUserColor() const { return selectedUserColor; }
    GameType SelectedGameType() const { return selectedGameType; }
    PlayerCount SelectedPlayerCount() const { return selectedPlayerCount; }
    GameTheme SelectedGameTheme() const { return selectedGameTheme; }
    const std::array<platform::Color, 4>& CurrentColors() const { return *currentColors; }
    // The colour of the match's player, in the selected theme.
    platform::Color PlayerColorOf(int player) const;
    // The player's colour in its mark's shape, as the swatches show it.
    const platform::Sprite* MarkOf(int player) const;
    // A player as the game-over rows and the dice panel name it: "Player 1" from the first in
    // turn order; online, the name of the room's seat.
    std::string PlayerName(int player) const;
    // The selection screen offers Continue.
    bool CanContinue() const { return IsShown(continueButton); }

private:
    // Shared by the colour and count handlers: every ring of `group` hidden and still, then the
    // ring of `chosen` shown and pulsing. `logged` adds the colour handler's lines.
    template <std::size_t N>
    void ShowOnlyRingOf(const std::array<platform::Toggle*, N>& group, platform::Toggle& chosen,
                        bool logged);
    void PulseRing(platform::ObjectRef ring);
    // One step of the play button's colour cycle: fades to currentColors[FADE_ORDER[step]].
    void FadePlayButtonBackground(std::size_t step);
    // Home's way back, also taken when a match cannot start: the selection screen, animated.
    void ShowSelectionScreen();
    // Play's way into a match, also Play again's: the save dropped, the board set up from the
    // choices.
    void StartNewMatch();
    // Each die of the match set up shows its player's name and colour while it is that
    // player's turn: "You" for the person in computer mode, "Player 2" and so on otherwise.
    void NameTheDice();
    // What Play and Continue show before the board is set up, and undo when it cannot be.
    void ShowMatchScreens();
    void ReturnFromUnstartedMatch();
    // A new match, Home and the game-over screen leave nothing to continue.
    void DropSavedMatch();
    // What Home and Play again share: every tween stopped, the board and the match cleared.
    void LeaveMatch();
    std::string ResultLine(const std::vector<int>& winnerList) const;
    // Online: the card's line, the waiting room, the banner, the dice's names and away marks,
    // and the message of online play stopped.
    void ShowOnlineCard(const OnlineView& view);
    void ShowRoom(const OnlineView& view);
    void ShowOnlineMarks(const OnlineView& view);
    std::string RematchLine(const OnlineView& view) const;
    void StopTyping();
    // How far the modes stand lower when Online is not offered.
    static float ModesLowerWithoutOnline();
    std::pair<std::string, std::string> DiceCheckLines() const;
    void ShowDiceCheck();
    // The match on the board is an online room's.
    bool OnlineMatch() const;

    void TakeSelections(const SavedMatch& saved);
    static void SetText(platform::ObjectRef label, std::string text);
    static void SetShown(platform::ObjectRef panel, bool shown);
    static bool IsShown(platform::ObjectRef panel);
    // Opens the link, or says which page has none configured.
    void OpenLink(const std::string& link, const char* page);

    platform::TweenSystem& tweens_;
    platform::Input& input_;
    platform::System& system_;
    platform::Log& log_;

    PlayerColor selectedUserColor = PlayerColor::Red;
    GameType selectedGameType = GameType::Local;
    PlayerCount selectedPlayerCount = PlayerCount::Two;
    GameTheme selectedGameTheme = GameTheme::Bright;
    // Refers to brightColors or darkColor: a theme change is seen by every later read.
    const std::array<platform::Color, 4>* currentColors = &brightColors;
    // A six has been rolled since the game started: the first-match hint has done its work.
    bool sixSeen_ = false;
    // The code typed in the Online card's field, and whether the field takes the keyboard.
    std::string typedCode_;
    bool typing_ = false;
    int ringLit_ = 0;
    int ringPlayer_ = -1;
};

}  // namespace ludo
