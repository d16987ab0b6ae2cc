#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <ostream>
#include <tuple>
#include <string>
#include <vector>

#include "app/scene/GameScene.h"
#include "board/GamePiece.h"
#include "core/rules/MatchRecord.h"
#include "platform/headless/MemorySettingsStore.h"
#include "platform/scene/SceneObject.h"
#include "tests/app/HeadlessGame.h"

namespace ludo {
namespace {

using testsupport::HeadlessGame;

// Where a tap lands: `points` from the centre of piece `from` of player 0, in a direction
// (degrees counterclockwise from the way piece 0 looks to piece 1); or a share of the way from
// piece `from` toward piece `toward`; or, with `yardCorner`, in the corner of the yard.
struct Landing {
    const char* what;
    int from = 0;
    float points = 0.0f;
    float degrees = 0.0f;
    int toward = -1;
    float share = 0.0f;
    bool yardCorner = false;
    int taken = -1;  // the piece that moves; -1 none
};

struct Screen {
    int width;
    int height;
};

void PrintTo(const Landing& landing, std::ostream* out) { *out << landing.what; }

// A local match in which player 0's pieces stand at `pieces` and it has rolled `value`; the
// choice it offers waits for a tap.
::testing::AssertionResult OfferAfterRolling(HeadlessGame& game, std::array<int, 4> pieces,
                                             int value) {
    game.app.Start();
    if (auto tapped = game.Tap("play"); !tapped) return tapped;
    rules::MatchRecord match = game.Logic().Record();
    match.pieces[0] = pieces;
    game.Logic().PlaceMatch(match);
    game.Ui().RollDiceWith(value);
    if (auto tapped = game.Tap("die"); !tapped) return tapped;
    game.Wait(1.1);
    return ::testing::AssertionSuccess();
}
void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.width << " wide"; }

// A local match at that screen size in which player 0 rolled a six with pieces 0 and 1 on
// neighbouring cells of the track and pieces 2 and 3 in the yard: all four are offered.
class PieceTaps : public ::testing::TestWithParam<std::tuple<Screen, Landing>> {
protected:
    PieceTaps() : game(settings, Size().width, Size().height) {}

    void SetUp() override {
        ASSERT_TRUE(OfferAfterRolling(game, {2, 3, rules::YARD, rules::YARD}, 6));
        for (int i = 0; i < 4; ++i) ASSERT_TRUE(Piece(i).pieceCollider->clickArea->enabled);
    }

    static Screen Size() { return std::get<0>(GetParam()); }
    GamePiece& Piece(int i) {
        return *dynamic_cast<GamePiece*>(game.Logic().currentPlayerPieces[0][i]);
    }
    platform::Vec2 Centre(int i) {
        return Piece(i).transformToMove->WorldPosition();
    }
    platform::Vec2 Point(const Landing& landing) {
        const platform::Vec2 from = Centre(landing.from);
        if (landing.yardCorner) {
            // The yard of seat 1 fills the board's 6 x 6 lower left corner; a cell's half in.
            const platform::SceneObject& board = *game.Game().BoardSetupObject();
            return board.LocalToWorld({-GameScene::BOARD_SIZE / 2.0f + 0.18f,
                                       -GameScene::BOARD_SIZE / 2.0f + 0.18f});
        }
        if (landing.toward >= 0) {
            const platform::Vec2 to = Centre(landing.toward);
            return {from.x + (to.x - from.x) * landing.share,
                    from.y + (to.y - from.y) * landing.share};
        }
        const platform::Vec2 next = Centre(1);
        const platform::Vec2 first = Centre(0);
        const float along = std::atan2(next.y - first.y, next.x - first.x);
        const float radians = along + landing.degrees * std::numbers::pi_v<float> / 180.0f;
        const float reach =
            landing.points * GameScene::VIEW_HEIGHT / static_cast<float>(Size().height);
        return {from.x + reach * std::cos(radians), from.y + reach * std::sin(radians)};
    }
    // The piece of player 0 that a tap there moved, or -1.
    int Taken(platform::Vec2 world) {
        const rules::MatchRecord before = game.Logic().Record();
        game.app.Input().Tap(world);
        game.Frames(1);
        const rules::MatchRecord after = game.Logic().Record();
        for (int i = 0; i < 4; ++i)
            if (after.pieces[0][i] != before.pieces[0][i]) return i;
        return -1;
    }

    platform::MemorySettingsStore settings;
    HeadlessGame game;
};

TEST_P(PieceTaps, ATap24PointsFromAnOfferedPieceTakesItAndOverlapsGoToTheNearestCentre) {
    const Landing& landing = std::get<1>(GetParam());
    EXPECT_EQ(Taken(Point(landing)), landing.taken);
}

const Landing LANDINGS[] = {
    {.what = "24 points behind piece 0", .from = 0, .points = 24, .degrees = 180, .taken = 0},
    {.what = "24 points to its left", .from = 0, .points = 24, .degrees = 90, .taken = 0},
    {.what = "24 points to its right", .from = 0, .points = 24, .degrees = -90, .taken = 0},
    {.what = "24 points behind and left", .from = 0, .points = 24, .degrees = 135, .taken = 0},
    {.what = "24 points behind and right", .from = 0, .points = 24, .degrees = -135, .taken = 0},
    {.what = "24 points ahead of piece 1", .from = 1, .points = 24, .degrees = 0, .taken = 1},
    {.what = "24 points ahead and right of 1", .from = 1, .points = 24, .degrees = -45, .taken = 1},
    {.what = "a third of the way from 0 to 1", .from = 0, .toward = 1, .share = 0.33f, .taken = 0},
    {.what = "two thirds of the way", .from = 0, .toward = 1, .share = 0.67f, .taken = 1},
    {.what = "on piece 3 in the yard", .from = 3, .taken = 3},
    {.what = "in the yard's corner, far from its pieces", .yardCorner = true, .taken = 2},
    {.what = "40 points behind piece 0, on nothing offered", .from = 0, .points = 40,
     .degrees = 180, .taken = -1},
};

INSTANTIATE_TEST_SUITE_P(, PieceTaps,
                         ::testing::Combine(::testing::Values(Screen{360, 780}, Screen{800, 1280}),
                                            ::testing::ValuesIn(LANDINGS)),
                         [](const auto& info) {
                             return std::to_string(std::get<0>(info.param).width) + "Wide_" +
                                    std::to_string(info.index);
                         });

// Offered pieces stacked on one cell stand at its centre, the later on top: a tap there takes
// that one.
TEST(PieceTapsStacked, ATapOnPiecesStackedOnOneCellTakesTheOneOnTop) {
    platform::MemorySettingsStore settings;
    HeadlessGame game(settings, 360, 780);
    ASSERT_TRUE(OfferAfterRolling(game, {5, 5, rules::FINISH, rules::FINISH}, 3));
    const auto* top = dynamic_cast<GamePiece*>(game.Logic().currentPlayerPieces[0][1]);
    game.app.Input().Tap(top->transformToMove->WorldPosition());
    game.Frames(1);
    EXPECT_EQ(game.Logic().Record().pieces[0][1], 8);
    EXPECT_EQ(game.Logic().Record().pieces[0][0], 5);
}

}  // namespace
}  // namespace ludo
