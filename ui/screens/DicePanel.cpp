// The dice panel: opened by the dice button beside Home, a row per player of the match with a
// chart of what its die has done so far, kept up to date while it is open.

#include "ui/screens/DicePanel.h"

#include <string>

#include "platform/scene/SceneObject.h"
#include "ui/screens/DiceChart.h"
#include "ui/screens/RowLayout.h"
#include "ui/screens/Screens.h"

namespace ludo {

namespace {

constexpr platform::Vec2 BUTTON_BELOW_TOP{1.45f, -0.55f};  // beside Home
constexpr platform::Vec2 CARD_AT{0.0f, 0.25f};
constexpr float PLAYER_ROW = 1.0f;
// The card's rows, down from its top edge: the title, then a row per player.
enum CardRow : std::size_t { TITLE, FIRST_PLAYER };
constexpr auto ROWS = RowCentres(0.5f * DICE_CARD.y, {{TITLE_HEIGHT, 0.32f},
                                                      {PLAYER_ROW, 0.32f},
                                                      {PLAYER_ROW, 0.17f},
                                                      {PLAYER_ROW, 0.17f},
                                                      {PLAYER_ROW, 0.17f}});
// On a row: the colour mark and the texts down the left, the chart at the right.
constexpr float MARK = 0.3f;
constexpr float MARK_X = -2.08f;
constexpr float TEXT_X = -1.9f;
constexpr float NAME_Y = 0.38f;
constexpr float ROLLS_Y = 0.02f;
constexpr float SIXES_Y = -0.47f;
constexpr ChartLook CHART{.at = {1.25f, -0.08f},
                          .pitch = 0.36f,
                          .barWidth = 0.22f,
                          .barHeight = 0.3f,
                          .facesBelow = 0.15f,
                          .withCounts = true};

platform::ObjectRef CreateLeftLabel(const ScreenKit& kit, platform::ObjectRef parent,
                                    std::string name, std::string text, float y,
                                    LabelStyle style) {
    platform::ObjectRef label = CreateLabel(kit, parent, std::move(name), std::move(text),
                                            {TEXT_X, y}, style);
    label->text->align = platform::TextRenderer::Align::Left;
    return label;
}

}  // namespace

void BuildDicePanel(const ScreenKit& kit, GameUI& ui, DicePanel& dice) {
    platform::Button& open =
        CreateIconButton(kit, ui.gameplayScreen, "Dice", "ui/icon_chart", {}, "dice");
    open.AddListener([&dice] { dice.Open(); });
    kit.layout.Anchor(open.Owner(), {0.0f, 1.0f}, BUTTON_BELOW_TOP);

    platform::ObjectRef card = CreateModal(kit, "DicePanel", DICE_CARD_PICTURE, DICE_CARD,
                                           ui.dicePanelParent, CARD_AT);
    CreateLabel(kit, card, "Title", "Dice so far", {0.0f, ROWS[TITLE]}, CARD_TITLE);
    AddClose(kit, card, DICE_CARD, ui, ui.dicePanelParent);

    for (int player = 0; player < 4; ++player) {
        const std::string number = std::to_string(player + 1);
        platform::ObjectRef row =
            CreateHolder(kit, card, "Player" + number, {0.0f, ROWS[FIRST_PLAYER + player]});
        dice.playerRows[player] = row;
        dice.playerMarks[player] =
            CreatePicture(kit, row, "Mark", "ui/swatch_bright_red", {MARK, MARK}, {MARK_X, NAME_Y});
        CreateLeftLabel(kit, row, "Name", "Player " + number, NAME_Y,
                        {.height = SMALL_LABEL_HEIGHT, .bold = true, .onAccent = false});
        DiceChart& chart = BuildDiceChart(kit, row, CHART);
        const LabelStyle caption{.height = DIGITS_HEIGHT, .bold = false, .onAccent = false};
        chart.rolls = CreateLeftLabel(kit, row, "Rolls", "0 rolls, 0 sixes", ROLLS_Y, caption);
        chart.sixesLine = CreateLeftLabel(kit, row, "Sixes", "0 sixes for a full yard, 0 rerolled",
                                          SIXES_Y, caption);
        dice.playerCharts[player] = &chart;
    }
}

void DicePanel::Open() {
    Fill();
    GameUIRef->SetShown(Panel::Dice, true);
}

// Only a roll changes the counts, so most frames compare and write nothing.
void DicePanel::Refresh() {
    if (!GameUIRef->IsShown(Panel::Dice) || GameLogicRef->DiceCounts() == shown_) return;
    Fill();
}

void DicePanel::Fill() {
    shown_ = GameLogicRef->DiceCounts();
    for (int player = 0; player < static_cast<int>(playerRows.size()); ++player) {
        const bool inMatch = player < GameLogicRef->CURRENT_PLAYER_COUNT;
        playerRows[player]->SetActive(inMatch);
        if (!inMatch) continue;
        const platform::Color color = GameUIRef->PlayerColorOf(player);
        playerMarks[player]->sprite->sprite = GameUIRef->MarkOf(player);
        // Online, the seats' names, as the game-over rows have them.
        playerRows[player]->Find("Name")->text->text = GameUIRef->PlayerName(player);
        playerCharts[player]->Show(shown_[static_cast<std::size_t>(player)], color);
    }
}

}  // namespace ludo
