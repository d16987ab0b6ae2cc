// The game-over screen: the spinning title with the trophy over it, one row per player in
// finishing order with a chart of its dice, the winners in a line, and Home.

#include <algorithm>
#include <string>

#include "platform/scene/SceneObject.h"
#include "ui/GameUI.h"
#include "ui/screens/DiceChart.h"
#include "ui/screens/RowLayout.h"
#include "ui/screens/Screens.h"

namespace ludo {

namespace {

constexpr float BURST = 3.2f;  // turning behind the trophy, beyond its row
constexpr float TROPHY = 1.6f;
constexpr float HEADING_HEIGHT = 0.45f;
constexpr platform::Vec2 ROW{4.4f, 0.75f};
// The screen's rows, down from the top of the trophy 3.3 units above its centre: the title,
// the heading, a row per place, the winners and Home.
enum ScreenRow : std::size_t { TITLE, HEADING, FIRST_PLACE, WINNERS = FIRST_PLACE + 4, HOME };
constexpr auto ROWS = RowCentres(3.3f, {{TROPHY, 0.0f},
                                        {HEADING_HEIGHT, 0.155f},
                                        {ROW.y, 0.12f},
                                        {ROW.y, 0.15f},
                                        {ROW.y, 0.15f},
                                        {ROW.y, 0.15f},
                                        {CAPTION_HEIGHT, 0.155f},
                                        {WIDE_BUTTON.y, 0.03f}});
// On a row: the rank picture at the left, the player's name beside it, then the chart of the
// player's dice and the number of its sixes.
constexpr float RANK = 0.6f;
constexpr float RANK_X = -1.8f;
constexpr float NAME_X = -0.75f;
constexpr ChartLook CHART{.at = {0.7f, -0.07f},
                          .pitch = 0.2f,
                          .barWidth = 0.13f,
                          .barHeight = 0.28f,
                          .facesBelow = 0.12f,
                          .withCounts = false};
constexpr platform::Vec2 SIXES_CAPTION_AT{1.8f, 0.13f};
constexpr platform::Vec2 SIXES_AT{1.8f, -0.14f};

// The title turns two whole turns every three seconds, steadily, from wherever it stands.
constexpr float TITLE_SPIN_DEGREES = -720.0f;
constexpr float TITLE_SPIN_SECONDS = 3.0f;
constexpr float TITLE_UPRIGHT_SECONDS = 0.5f;

}  // namespace

void BuildGameOverScreen(const ScreenKit& kit, GameUI& ui) {
    platform::ObjectRef panel = CreatePanel(kit, "GameOverScreen", true);
    ui.gameOverScreenPanel = panel;

    const platform::Vec2 title{0.0f, ROWS[TITLE]};
    ui.gameOverTitielImageRect =
        CreatePicture(kit, panel, "TitleBurst", "ui/gameover_burst", {BURST, BURST}, title);
    CreatePicture(kit, panel, "Trophy", "ui/trophy", {TROPHY, TROPHY}, title);
    CreateLabel(kit, panel, "Heading", "Game Over", {0.0f, ROWS[HEADING]},
                {.height = HEADING_HEIGHT, .bold = true, .onAccent = false});

    for (int a = 0; a < 4; ++a) {
        const std::string place = std::to_string(a + 1);
        platform::ObjectRef row = CreateThemedPicture(kit, panel, "Row" + place, "ui/row", ROW,
                                                      {0.0f, ROWS[FIRST_PLACE + a]});
        CreatePicture(kit, row, "Rank", "ui/rank_" + place, {RANK, RANK}, {RANK_X, 0.0f});
        platform::ObjectRef name = CreateHolder(kit, row, "Image_name", {NAME_X, 0.0f});
        CreateLabel(kit, name, "Text_name", "Player " + place, {},
                    {.height = LABEL_HEIGHT, .bold = true, .onAccent = false});
        DiceChart& chart = BuildDiceChart(kit, row, CHART);
        CreateLabel(kit, row, "SixesCaption", "sixes", SIXES_CAPTION_AT,
                    {.height = DIGITS_HEIGHT, .bold = false, .onAccent = false});
        chart.sixes = CreateLabel(kit, row, "Sixes", "0", SIXES_AT,
                                  {.height = SMALL_LABEL_HEIGHT, .bold = true, .onAccent = false});
        ui.winnerDiceCharts[a] = &chart;
        row->SetActive(false);
        ui.winnerListArray[a] = row;
    }
    ui.winnerListText = CreateLabel(kit, panel, "Winners", "", {0.0f, ROWS[WINNERS]},
                                    {.height = CAPTION_HEIGHT, .bold = false, .onAccent = false});

    platform::Button& home =
        CreateButton(kit, panel, "Home", AccentLook("Home"), {0.0f, ROWS[HOME]}, "home");
    home.AddListener([&ui] { ui.OnClickHome(); });
}

void GameUI::ShowGameOverScreen(std::vector<int>& winnerList) {
    SetShown(Panel::Game, false);
    SetShown(Panel::Dice, false);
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
    SetShown(Panel::GameOver, true);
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
