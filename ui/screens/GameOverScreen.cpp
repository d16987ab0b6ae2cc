// The game-over screen: the spinning title with the trophy over it, where the person finished,
// one row per player in finishing order with its mark and a chart of its dice, Play again and
// Home (online, Play again asks the others, and Home declines when they asked).

#include <algorithm>
#include <memory>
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
constexpr float PLACE_GAP = 0.15f;
// The screen's rows, down from the top of the trophy 3.45 units above its centre: the title,
// the heading, where the person finished, a row per place, Play again and Home.
enum ScreenRow : std::size_t { TITLE, HEADING, RESULT, FIRST_PLACE, AGAIN = FIRST_PLACE + 4, HOME };
constexpr auto ROWS = RowCentres(3.45f, {{TROPHY, 0.0f},
                                         {HEADING_HEIGHT, 0.1f},
                                         {LABEL_HEIGHT, 0.08f},
                                         {ROW.y, 0.12f},
                                         {ROW.y, PLACE_GAP},
                                         {ROW.y, PLACE_GAP},
                                         {ROW.y, PLACE_GAP},
                                         {WIDE_BUTTON.y, 0.2f},
                                         {WIDE_BUTTON.y, 0.12f}});
// With fewer players the rows of the missing places are left out: what comes below them moves
// up, and the whole screen down by half as much, so it stays in the middle.
constexpr float PLACE_STEP = ROW.y + PLACE_GAP;
// On a row: the rank picture at the left, the player's mark in its colour, the player's name,
// then the chart of the player's dice and the number of its sixes.
constexpr float RANK = 0.55f;
constexpr float RANK_X = -1.85f;
constexpr float MARK = 0.46f;
constexpr float MARK_X = -1.33f;
constexpr float NAME_X = -1.03f;
constexpr ChartLook CHART{.at = {0.75f, -0.07f},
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

constexpr const char* ORDINALS[] = {"1st", "2nd", "3rd", "4th"};

// Holds the screen together for the number of players: everything lives on `block`, and the
// buttons below the rows follow the last row shown.
class GameOverLayout final : public platform::Component {
public:
    platform::ObjectRef block;
    std::array<platform::ObjectRef, 2> belowRows;  // Play again, Home

    void Fit(int players) const {
        const float missing = static_cast<float>(4 - players) * PLACE_STEP;
        block->localPosition.y = -0.5f * missing;
        belowRows[0]->localPosition.y = ROWS[AGAIN] + missing;
        belowRows[1]->localPosition.y = ROWS[HOME] + missing;
    }
    std::unique_ptr<platform::Component> Clone(const platform::RefMap& map) const override {
        auto copy = std::make_unique<GameOverLayout>(*this);
        copy->block = map.Map(block);
        for (platform::ObjectRef& below : copy->belowRows) below = map.Map(below);
        return copy;
    }
};

}  // namespace

void BuildGameOverScreen(const ScreenKit& kit, GameUI& ui) {
    platform::ObjectRef panel = CreatePanel(kit, "GameOverScreen", true);
    ui.gameOverScreenPanel = panel;
    auto& layout = panel->AddComponent<GameOverLayout>();
    platform::ObjectRef block = CreateHolder(kit, panel, "Block", {});
    layout.block = block;

    const platform::Vec2 title{0.0f, ROWS[TITLE]};
    ui.gameOverTitielImageRect =
        CreatePicture(kit, block, "TitleBurst", "ui/gameover_burst", {BURST, BURST}, title);
    CreatePicture(kit, block, "Trophy", "ui/trophy", {TROPHY, TROPHY}, title);
    CreateLabel(kit, block, "Heading", "Game Over", {0.0f, ROWS[HEADING]},
                {.height = HEADING_HEIGHT, .bold = true, .onAccent = false});
    ui.gameOverResultText = CreateLabel(kit, block, "Result", "", {0.0f, ROWS[RESULT]},
                                        {.height = LABEL_HEIGHT, .bold = false, .onAccent = false});

    for (int a = 0; a < 4; ++a) {
        const std::string place = std::to_string(a + 1);
        platform::ObjectRef row = CreateThemedPicture(kit, block, "Row" + place, "ui/row", ROW,
                                                      {0.0f, ROWS[FIRST_PLACE + a]});
        CreatePicture(kit, row, "Rank", "ui/rank_" + place, {RANK, RANK}, {RANK_X, 0.0f});
        CreatePicture(kit, row, "Mark", "ui/swatch_bright_red", {MARK, MARK}, {MARK_X, 0.0f});
        platform::ObjectRef name = CreateHolder(kit, row, "Image_name", {NAME_X, 0.0f});
        CreateLabel(kit, name, "Text_name", "Player " + place, {},
                    {.height = SMALL_LABEL_HEIGHT, .bold = true, .onAccent = false})
            ->text->align = platform::TextRenderer::Align::Left;
        DiceChart& chart = BuildDiceChart(kit, row, CHART);
        CreateLabel(kit, row, "SixesCaption", "sixes", SIXES_CAPTION_AT,
                    {.height = DIGITS_HEIGHT, .bold = false, .onAccent = false});
        chart.sixes = CreateLabel(kit, row, "Sixes", "0", SIXES_AT,
                                  {.height = SMALL_LABEL_HEIGHT, .bold = true, .onAccent = false});
        ui.winnerDiceCharts[a] = &chart;
        row->SetActive(false);
        ui.winnerListArray[a] = row;
    }
    // The finishing order as the rules write it, zero-based digits: kept for the log and the
    // state line, never drawn; the rows show the order.
    ui.winnerListText = CreateLabel(kit, block, "Winners", "", {},
                                    {.height = CAPTION_HEIGHT, .bold = false, .onAccent = false});
    ui.winnerListText->SetActive(false);

    platform::Button& again = CreateButton(kit, block, "PlayAgain", AccentLook("Play again"),
                                           {0.0f, ROWS[AGAIN]}, "again");
    again.AddListener([&ui] { ui.OnClickPlayAgain(); });
    ui.playAgainButton = again.Owner();
    platform::Button& home = CreateButton(kit, block, "Home", WideLook("Home", "ui/icon_home"),
                                          {0.0f, ROWS[HOME]}, "home");
    home.AddListener([&ui] { ui.OnClickHome(); });
    layout.belowRows = {again.Owner(), home.Owner()};
}

void GameUI::ShowGameOverScreen(std::vector<int>& winnerList) {
    SetShown(finishButton, false);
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
        // Rows name players by turn order from 1: the user is "Player 1"; online, by the
        // names of the room's seats.
        SetText(row->Find("Image_name/Text_name"), PlayerName(winnerList[a]));
        row->Find("Mark")->sprite->sprite = MarkOf(winnerList[a]);
        if (DiceChart* chart = winnerDiceCharts[a])
            chart->Show(GameLogicRef->DiceCounts()[static_cast<std::size_t>(winnerList[a])],
                        PlayerColorOf(winnerList[a]));
    }
    SetText(winnerListText, winnerString);
    SetText(gameOverResultText, ResultLine(winnerList));
    ShowDiceCheck();
    gameOverScreenPanel->GetComponent<GameOverLayout>()->Fit(static_cast<int>(winnerList.size()));
    DropSavedMatch();
    SetShown(Panel::GameOver, true);
    // Another person may have asked to play again before this board showed the end.
    SetText(rematchText, OnlineRef != nullptr ? RematchLine(OnlineRef->View()) : std::string());
    PlayGameOverTitleImageTween();
}

// In computer mode (and online) where the person finished, and against which level unless it
// was Normal, the game's rule, which a player who never picks a level always plays; otherwise
// who won.
std::string GameUI::ResultLine(const std::vector<int>& winnerList) const {
    if (winnerList.empty()) return {};
    const bool online = OnlineMatch();
    if (GameLogicRef->currentGameType != GameType::WithBot && !online)
        return "Player " + std::to_string(winnerList.front() + 1) + " won!";
    const int you = online ? OnlineRef->View().seat : 0;
    const auto person = std::find(winnerList.begin(), winnerList.end(), you);
    const auto place = static_cast<std::size_t>(person - winnerList.begin());
    const std::string against = LevelSuffix(GameLogicRef->CurrentBotLevel());
    if (place == 0) return "You won!" + against;
    return std::string("You finished ") + ORDINALS[std::min<std::size_t>(place, 3)] + against;
}

std::string GameUI::PlayerName(int player) const {
    if (OnlineMatch()) {
        const OnlineView& view = OnlineRef->View();
        if (player < static_cast<int>(view.seats.size()))
            return view.seats[static_cast<std::size_t>(player)].name;
    }
    return "Player " + std::to_string(player + 1);
}

bool GameUI::OnlineMatch() const {
    return OnlineRef != nullptr && GameLogicRef->MatchSourceRef != nullptr &&
           !OnlineRef->View().code.empty();
}

void GameUI::OnClickPlayAgain() {
    // Online, another match is a new room the others are asked to: the server's answer shows
    // its waiting room.
    if (OnlineMatch()) {
        OnlineRef->PlayAgain();
        return;
    }
    LeaveMatch();
    SetShown(Panel::GameOver, false);
    StartNewMatch();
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
