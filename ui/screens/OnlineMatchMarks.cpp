// What an online match adds to the game screen: the "Reconnecting…" banner while the link is
// down, the ring of the turn's time round the die to move (its dots go out one by one), the
// mark of a seat the computer plays because its person is away, the seats' names on the dice,
// and on the game-over screen the check of the dice. ShowOnline is where every online screen
// takes what the program's side shows.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "board/GameDice.h"
#include "platform/scene/SceneObject.h"
#include "ui/GameUI.h"
#include "ui/screens/Screens.h"

namespace ludo {

namespace {

constexpr int RING_DOTS = 12;
constexpr float RING_RADIUS = 0.62f;  // board units, round a die of 0.8
constexpr float RING_DOT = 0.13f;
constexpr float AWAY_MARK = 0.4f;
constexpr platform::Vec2 AWAY_AT{0.0f, -0.62f};
constexpr platform::Vec2 BANNER_BELOW_TOP{0.0f, -1.35f};
constexpr platform::Vec2 BANNER_SIZE{4.2f, 0.6f};
constexpr platform::Vec2 CHECK_ABOVE_BOTTOM{0.0f, 0.42f};
constexpr platform::Vec2 SEED_ABOVE_BOTTOM{0.0f, 0.14f};
// Above the title, clear of the rows and buttons whatever the number of players.
constexpr platform::Vec2 REMATCH_BELOW_TOP{0.0f, -0.45f};
constexpr std::size_t FINGERPRINT_DIGITS = 8;

}  // namespace

void BuildOnlineMarks(const ScreenKit& kit, GameUI& ui) {
    for (std::size_t k = 0; k < ui.GameBoardSetupRef->gameDice.size(); ++k) {
        platform::ObjectRef die = ui.GameBoardSetupRef->gameDice[k]->Owner();
        platform::ObjectRef ring = CreateHolder(kit, die, "TimerRing", {});
        for (int d = 0; d < RING_DOTS; ++d) {
            // Clockwise from the top, as a clock's hand goes.
            const double angle = std::numbers::pi / 2.0 - 2.0 * std::numbers::pi * d / RING_DOTS;
            CreatePicture(kit, ring, "Dot" + std::to_string(d), "ui/timer_dot",
                          {RING_DOT, RING_DOT},
                          {RING_RADIUS * static_cast<float>(std::cos(angle)),
                           RING_RADIUS * static_cast<float>(std::sin(angle))});
        }
        ring->SetActive(false);
        ui.turnRings[k] = ring;
        ui.awayMarks[k] =
            CreateThemedPicture(kit, die, "Away", "ui/icon_robot", {AWAY_MARK, AWAY_MARK}, AWAY_AT);
        ui.awayMarks[k]->SetActive(false);
    }

    platform::ObjectRef banner =
        CreatePicture(kit, ui.gameplayScreen, "Reconnecting", "ui/button_accent", BANNER_SIZE, {});
    kit.layout.Anchor(banner, {0.5f, 1.0f}, BANNER_BELOW_TOP);
    CreateLabel(kit, banner, "Label", "Reconnecting…", {},
                {.height = LABEL_HEIGHT, .bold = true, .onAccent = true});
    banner->SetActive(false);
    ui.reconnectingBanner = banner;

    ui.diceCheckText = CreateLabel(kit, ui.gameOverScreenPanel, "DiceCheck", "", {},
                                   {.height = CAPTION_HEIGHT, .bold = false, .onAccent = false});
    kit.layout.Anchor(ui.diceCheckText, {0.5f, 0.0f}, CHECK_ABOVE_BOTTOM);
    ui.diceSeedText = CreateLabel(kit, ui.gameOverScreenPanel, "DiceSeed", "", {},
                                  {.height = CAPTION_HEIGHT, .bold = false, .onAccent = false});
    kit.layout.Anchor(ui.diceSeedText, {0.5f, 0.0f}, SEED_ABOVE_BOTTOM);
    ui.rematchText = CreateLabel(kit, ui.gameOverScreenPanel, "Rematch", "", {},
                                 {.height = CAPTION_HEIGHT, .bold = true, .onAccent = false});
    kit.layout.Anchor(ui.rematchText, {0.5f, 1.0f}, REMATCH_BELOW_TOP);
}

std::string GameUI::Fingerprint(const std::string& hex) {
    return hex.substr(0, FINGERPRINT_DIGITS);
}

void GameUI::ShowOnline() {
    const OnlineView& view = OnlineRef->View();
    ShowOnlineCard(view);
    ShowRoom(view);
    ShowOnlineMarks(view);
    const bool stopped = view.link == OnlineView::Link::Closed && !view.error.empty();
    if (stopped && !IsShown(Panel::Offline)) {
        SetText(offlineMessageText, view.error);
        SetShown(Panel::Offline, true);
    }
}

// The dice of the match are the room's seats, in the game's turn order.
void GameUI::ShowOnlineMarks(const OnlineView& view) {
    const bool match = IsShown(Panel::Game) || IsShown(Panel::GameOver);
    SetShown(reconnectingBanner, match && view.link == OnlineView::Link::Reconnecting);
    const std::vector<GameDice*>& dice = GameBoardSetupRef->CurrentGameDice();
    for (std::size_t k = 0; k < awayMarks.size(); ++k) SetShown(awayMarks[k], false);
    if (match && !view.code.empty())
        for (std::size_t p = 0; p < dice.size() && p < view.seats.size(); ++p) {
            const OnlineSeat& seat = view.seats[p];
            const bool away = seat.state == OnlineSeat::State::Away;
            SetShown(dice[p]->Owner()->Find("Away"), away);
            std::string name = static_cast<int>(p) == view.seat ? "You" : seat.name;
            if (away) name += " (away)";
            SetText(dice[p]->turnName, name);
        }
    ShowDiceCheck();
    SetText(rematchText, RematchLine(view));
}

// Play again after an online match: the question another person asked (Play again says yes,
// Home no), the request under way, or why the server refused it.
std::string GameUI::RematchLine(const OnlineView& view) const {
    if (!IsShown(Panel::GameOver) || view.code.empty()) return {};
    if (view.asking) return "Asking the others to play again…";
    if (!view.refusal.empty()) return view.refusal;
    if (!view.rematchFrom.empty()) return view.rematchFrom + " asks: Play again?";
    return {};
}

// The seed's SHA-256 was shown before any die was drawn; the seed revealed at the end must
// hash to it, so anyone can see the dice were not chosen as the match went.
std::pair<std::string, std::string> GameUI::DiceCheckLines() const {
    if (OnlineRef == nullptr) return {};
    const OnlineView& view = OnlineRef->View();
    if (view.seed.empty() || view.seedHash.empty()) return {};
    const std::string shown = Fingerprint(view.seedHash);
    const std::string revealed = Fingerprint(view.seedFingerprint);
    return {"Dice committed before the match: " + shown,
            "revealed seed: " + revealed + (shown == revealed ? " ✓" : " ✗ does not match")};
}

void GameUI::ShowDiceCheck() {
    const auto [check, seed] = DiceCheckLines();
    SetText(diceCheckText, check);
    SetText(diceSeedText, seed);
}

void GameUI::ShowTurnTime() {
    const std::optional<OnlineTurn> turn = OnlineRef->Turn();
    int lit = 0;
    int player = -1;
    if (turn && turn->secondsGiven > 0.0 && IsShown(Panel::Game)) {
        player = turn->player;
        lit = static_cast<int>(std::ceil(RING_DOTS * turn->secondsLeft / turn->secondsGiven));
        lit = std::clamp(lit, 0, RING_DOTS);
    }
    if (lit == ringLit_ && player == ringPlayer_) return;
    ringLit_ = lit;
    ringPlayer_ = player;
    const std::vector<GameDice*>& dice = GameBoardSetupRef->CurrentGameDice();
    for (std::size_t k = 0; k < turnRings.size(); ++k) {
        const bool mine = player >= 0 && static_cast<std::size_t>(player) < dice.size() &&
                          GameBoardSetupRef->gameDice[k] == dice[static_cast<std::size_t>(player)];
        SetShown(turnRings[k], mine && lit > 0);
        if (!mine) continue;
        for (int d = 0; d < RING_DOTS; ++d) {
            const platform::ObjectRef dot = turnRings[k]->Find("Dot" + std::to_string(d));
            dot->sprite->tint = PlayerColorOf(player);
            SetShown(dot, d < lit);
        }
    }
}

}  // namespace ludo
