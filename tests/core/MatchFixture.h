#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <array>
#include <deque>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Die.h"
#include "core/GameLogic.h"
#include "core/GameScreens.h"
#include "core/InterstitialAds.h"
#include "core/Piece.h"
#include "core/PositionRecords.h"
#include "core/SoundEffects.h"
#include "core/rules/MatchRecord.h"
#include "core/rules/TurnRules.h"
#include "platform/headless/MemoryLog.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/sequence/Scheduler.h"
#include "platform/services/Random.h"
#include "platform/tween/TweenSystem.h"
#include "tests/support/RecordingSoundEffects.h"
#include "tests/support/TraditionalBoard.h"

namespace ludo::coretest {

// A piece with two real scene objects (its place and its inner visual) so tweens have
// targets; everything else it is asked to do is recorded.
class FakePiece final : public Piece {
public:
    static constexpr std::string_view TEMPLATE_LAYER = "Template";

    FakePiece(platform::Scene& scene, int player, int piece, platform::Vec2 home)
        : home_(home) {
        playerID = player;
        pieceID = piece;
        transformToMove = scene.Create("Piece" + std::to_string(player) + std::to_string(piece));
        transformToScale = scene.Create("Scale", transformToMove);
        transformToMove->localPosition = {home.x, home.y, 0.0f};
    }

    void EnableMovableIndication() override { indicated = true; }
    void DisableMovableIndication() override { indicated = false; }
    void EnableCollider() override { clickable = true; }
    void DisableCollider() override { clickable = false; }
    void ResetPiecePropertiesOnKill() override {
        ++kills;
        currentIndex = rules::YARD;
        currentGlobalIndex = rules::YARD;
        transformToMove->localPosition = {home_.x, home_.y, 0.0f};
    }
    void SetSortingLayerTo(DrawLayer _sortingLayerName) override {
        layer = LAYER_WORDS.WordOf(_sortingLayerName);
    }

    platform::Vec2 Drawn() const {
        return {transformToMove->localPosition.x, transformToMove->localPosition.y};
    }
    platform::Vec2 VisualOffset() const {
        return {transformToScale->localPosition.x, transformToScale->localPosition.y};
    }
    platform::Vec2 VisualScale() const { return transformToScale->localScale; }
    platform::Vec2 Home() const { return home_; }

    bool indicated = false;
    bool clickable = false;
    int kills = 0;
    std::string layer{TEMPLATE_LAYER};

private:
    platform::Vec2 home_;
};

// A die that records how the rules show it; a click rolls through the rules as the real
// die's click handler does.
class FakeDie final : public Die {
public:
    FakeDie(GameLogic& logic, int id) : logic_(logic) { diceID = id; }

    void EnableCollider() override {
        clickable = true;
        ++colliderEnables;
    }
    void DisableCollider() override { clickable = false; }
    void ShowDice() override {
        shown = true;
        ++showCount;
    }
    void HideDice() override { shown = false; }
    void PlayTapDiceTween() override { ++tapTweens; }
    void PlayRollDiceTween(int rolledDiceFace) override { rolledFaces.push_back(rolledDiceFace); }
    void HandleClick() override {
        ++clicks;
        logic_.GenerateDiceCount(diceID);
    }

    bool clickable = false;
    int colliderEnables = 0;
    bool shown = false;
    int showCount = 0;
    int tapTweens = 0;
    int clicks = 0;
    std::vector<int> rolledFaces;

private:
    GameLogic& logic_;
};

using RecordingSounds = testsupport::RecordingSoundEffects;

class RecordingScreens final : public GameScreens {
public:
    struct Badge {
        int player;
        int rank;
        friend bool operator==(const Badge&, const Badge&) = default;
    };
    void EnableWinElementOf(int winIndex, int winRank) override {
        badges.push_back({winIndex, winRank});
    }
    void ShowGameOverScreen(std::vector<int>& winnerList) override {
        gameOverLists.push_back(winnerList);
        received = &winnerList;
    }
    std::vector<Badge> badges;
    std::vector<std::vector<int>> gameOverLists;
    const std::vector<int>* received = nullptr;
};

class RecordingAds final : public InterstitialAds {
public:
    void ShowInterstitial() override { ++shown; }
    int shown = 0;
};

// Hands out scripted values, checking each against the range asked for; once the script is
// used up it falls back to a seeded source if one is set, and fails the test otherwise.
class ScriptedRandom final : public platform::Random {
public:
    struct Asked {
        int a;
        int b;
        friend bool operator==(const Asked&, const Asked&) = default;
    };
    int Range(int a, int b) override {
        asked.push_back({a, b});
        if (values.empty()) {
            if (fallback) return fallback->Range(a, b);
            ADD_FAILURE() << "no scripted value left for Range(" << a << ", " << b << ")";
            return a;
        }
        const int value = values.front();
        values.pop_front();
        EXPECT_TRUE(value >= a && value < b)
            << "scripted " << value << " outside [" << a << ", " << b << ")";
        return value;
    }
    std::deque<int> values;
    std::vector<Asked> asked;
    std::optional<platform::SeededRandom> fallback;
};

// The traditional test board, seats by index.
struct TestBoard {
    static constexpr int TRACK = rules::TRACK_CELLS;

    MovablePositionsOnBoard cells;
    std::array<PlayerPath, 4> routes;  // by seat

    TestBoard() { testsupport::BuildTraditionalBoard(cells, routes, 0.1f); }
    platform::Vec2 Point(int cell) const {
        return cells.movablePositions[static_cast<std::size_t>(cell)].Position();
    }
};

// Positions and scales that tweens wrote, compared to a tolerance far below any slot offset.
inline ::testing::AssertionResult Near(platform::Vec2 actual, platform::Vec2 expected) {
    constexpr float TOLERANCE = 1e-5f;
    if (std::abs(actual.x - expected.x) <= TOLERANCE && std::abs(actual.y - expected.y) <= TOLERANCE)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not ("
                                         << expected.x << ", " << expected.y << ")";
}

// One match of the rules engine on fake pieces and dice, with a manual clock. Tweens run
// in instant mode unless a test asks otherwise, so every placement can be read at once;
// waits take their game time.
class MatchFixture : public ::testing::Test {
protected:
    // Margin around a due time: waits of float seconds land a few nanoseconds off.
    static constexpr double EPS = 1e-3;

    explicit MatchFixture(platform::TweenMode tweenMode = platform::TweenMode::Instant)
        : tweens(tweenMode) {
        logic.GameUIRef = &screens;
        logic.AudioFXRef = &sounds;
        logic.AdManagerRef = &ads;
    }

    // What board setup does: dice, then four pieces per player in their yards, then the
    // engine takes over. Two players sit at seats 0 and 2, more at seats 0, 1, 2, 3.
    void StartMatch(int players, GameType type = GameType::Local) {
        std::vector<std::array<Piece*, 4>> own;
        std::vector<PlayerPath> routes;
        std::vector<Die*> gameDice;
        for (int p = 0; p < players; ++p) {
            const int seat = players == 2 ? 2 * p : p;
            dice.push_back(std::make_unique<FakeDie>(logic, p));
            gameDice.push_back(dice.back().get());
            std::array<std::unique_ptr<FakePiece>, 4>& mine = pieces.emplace_back();
            for (int i = 0; i < 4; ++i) {
                const platform::Vec2 home{-1.0f - 0.1f * static_cast<float>(i),
                                          -1.0f - static_cast<float>(p)};
                mine[i] = std::make_unique<FakePiece>(scene, p, i, home);
            }
            own.push_back({mine[0].get(), mine[1].get(), mine[2].get(), mine[3].get()});
            routes.push_back(board.routes[seat]);
        }
        logic.SetupGameData(own, PlayerColor::Red, type, static_cast<PlayerCount>(players),
                            board.cells, routes, gameDice, GameTheme::Bright);
    }

    // Leaves the running match as the home action does, and starts another. The old fakes
    // are kept alive, so anything that still acts on them shows as a failure, not a crash.
    void Restart(int players, GameType type = GameType::Local) {
        logic.ClearGameData();
        for (auto& die : dice) retiredDice.push_back(std::move(die));
        for (auto& own : pieces) retiredPieces.push_back(std::move(own));
        dice.clear();
        pieces.clear();
        StartMatch(players, type);
    }

    FakePiece& PieceOf(int player, int piece) { return *pieces[player][piece]; }
    FakeDie& DieOf(int player) { return *dice[player]; }

    // Sets the match up by hand: `change` edits the rules' record of it, which the game then
    // takes and shows at once.
    template <typename Change>
    void SetMatch(Change change) {
        rules::MatchRecord match = logic.Record();
        change(match);
        logic.PlaceMatch(match);
    }
    void SetTurn(int player) {
        SetMatch([&](rules::MatchRecord& match) { match.turn = player; });
    }
    // Ranks the player next, as if its last piece had just come home.
    void Rank(int player) {
        SetMatch([&](rules::MatchRecord& match) { rules::RecordWinner(match, player); });
    }
    // Puts a piece at a local index (-1: the yard) as if it had walked there.
    void PutAt(int player, int piece, int localIndex) {
        SetMatch([&](rules::MatchRecord& match) { match.pieces[player][piece] = localIndex; });
        FakePiece& p = PieceOf(player, piece);
        if (localIndex == rules::YARD)
            p.transformToMove->localPosition = {p.Home().x, p.Home().y, 0.0f};
    }
    // The local index at which the player's route crosses a cell of the track.
    int LocalIndexOf(int player, int cell) const {
        const std::vector<std::int32_t>& route = logic.playerPath[player].movablePositionIndex;
        const auto found = std::find(route.begin(), route.end(), cell);
        EXPECT_NE(found, route.end()) << "player " << player << " never crosses cell " << cell;
        return static_cast<int>(found - route.begin());
    }
    void PutOnCell(int player, int piece, int cell) {
        PutAt(player, piece, LocalIndexOf(player, cell));
    }
    // Finished pieces never move again: a handy way to take pieces out of the choice.
    void Finish(int player, std::initializer_list<int> which) {
        for (int piece : which) PutAt(player, piece, rules::FINISH);
    }
    // Draws the pieces shrunk in slots as the arrangement would have left them.
    void Shrink(int player, int piece, int slot) {
        FakePiece& p = PieceOf(player, piece);
        p.isScaleDown = true;
        const platform::Vec2 at = logic.localPosOnScaleDown[slot];
        p.transformToScale->localPosition = {at.x, at.y, 0.0f};
        p.transformToScale->localScale = logic.downScale;
        p.layer = logic.scaledPieceSortingLayerNames[slot].Name();
    }

    // The move of a rolled value, as the move choice or a click starts it.
    void MoveBy(int player, int piece, int value) {
        logic.CURRENT_DICE_COUNT = value;
        logic.MovePiece(player, piece);
    }
    void Script(std::initializer_list<int> values) {
        random.values.insert(random.values.end(), values.begin(), values.end());
    }
    // Advances game time; tweens follow, though in instant mode they have already ended.
    void Run(double seconds) {
        scheduler.Advance(seconds);
        tweens.Update(static_cast<float>(seconds));
    }
    void RunUntil(double time) { Run(time - scheduler.Now()); }
    std::size_t Pending() const { return scheduler.PendingCount(logic.MatchScope()); }
    long LogCount(std::string_view line) const {
        return std::count(log.lines.begin(), log.lines.end(), line);
    }

    platform::Scheduler scheduler;
    platform::TweenSystem tweens;
    ScriptedRandom random;
    platform::MemoryLog log;
    platform::Scene scene;
    RecordingSounds sounds;
    RecordingScreens screens;
    RecordingAds ads;
    TestBoard board;
    GameLogic logic{scheduler, tweens, random, log};
    std::vector<std::unique_ptr<FakeDie>> dice;
    std::vector<std::array<std::unique_ptr<FakePiece>, 4>> pieces;
    std::vector<std::unique_ptr<FakeDie>> retiredDice;
    std::vector<std::array<std::unique_ptr<FakePiece>, 4>> retiredPieces;
};

}  // namespace ludo::coretest
