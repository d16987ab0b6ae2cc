#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "app/scene/GameScene.h"
#include "board/BoardShape.h"
#include "board/GamePiece.h"
#include "core/rules/MatchRecord.h"
#include "platform/headless/MemoryLog.h"
#include "platform/headless/MemorySettingsStore.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "tests/app/HeadlessGame.h"
#include "tests/support/ShippedData.h"
#include "tools/ColorMath.h"

namespace ludo {
namespace {

using testsupport::HeadlessGame;

constexpr int WIDTH = 800;
constexpr int HEIGHT = 1280;

// Where the pieces of one case stand: for each player, its four pieces' local indices.
struct Placing {
    const char* what;
    int measured;  // the player whose pieces are measured; its pieces 0 and 1 (1 if `shared`)
    std::array<std::array<int, 4>, 4> pieces;
    bool shared = false;
};

constexpr int Y = rules::YARD;
constexpr int F = rules::FINISH;

// Every kind of cell player `p` (colour p, at seat p + 1 of four) can stand on, alone and with
// another piece; the others wait in their yards.
std::vector<Placing> PlacingsOf(int p) {
    const int next = (p + 1) % 4;
    std::vector<Placing> placings;
    const auto alone = [&](const char* what, int local) {
        Placing placing{what, p, {}, false};
        for (auto& player : placing.pieces) player = {Y, Y, Y, Y};
        placing.pieces[p] = {local, Y, Y, Y};
        placings.push_back(placing);
    };
    alone("a track cell", 2);
    alone("a safe star", 8);
    alone("its own start", 0);
    alone("the next seat's start", 13);
    alone("its home column", 52);
    alone("the centre", F);
    alone("its yard", Y);
    Placing own{"a track cell with another of its own", p, {}, true};
    for (auto& player : own.pieces) player = {Y, Y, Y, Y};
    own.pieces[p] = {2, 2, Y, Y};
    placings.push_back(own);
    // Local 8 of player p and local 47 of the next player are the same star.
    Placing other{"a safe star with another seat's piece", p, {}, false};
    for (auto& player : other.pieces) player = {Y, Y, Y, Y};
    other.pieces[p] = {8, Y, Y, Y};
    other.pieces[next] = {47, Y, Y, Y};
    placings.push_back(other);
    Placing home{"its home column with another of its own", p, {}, true};
    for (auto& player : home.pieces) player = {Y, Y, Y, Y};
    home.pieces[p] = {52, 52, Y, Y};
    placings.push_back(home);
    return placings;
}

// The colour most pixels of a square (or, with `round`, a disc) of the picture show.
Rgb MostOf(const SDL_Surface& picture, platform::Vec2 centre, float half, bool round) {
    std::map<std::uint32_t, int> counts;
    const auto* pixels = static_cast<const std::uint32_t*>(picture.pixels);
    for (int y = static_cast<int>(centre.y - half); y <= static_cast<int>(centre.y + half); ++y)
        for (int x = static_cast<int>(centre.x - half); x <= static_cast<int>(centre.x + half);
             ++x) {
            const float dx = static_cast<float>(x) - centre.x;
            const float dy = static_cast<float>(y) - centre.y;
            if (round && dx * dx + dy * dy > half * half) continue;
            ++counts[pixels[y * picture.pitch / 4 + x] & 0xFFFFFF];  // ARGB8888
        }
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    const std::uint32_t rgb = most->first;
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb)};
}

class PieceContrast : public ::testing::TestWithParam<GameTheme> {
protected:
    void SetUp() override {
        game.app.Start();
        if (GetParam() == GameTheme::Dark) {
            ASSERT_TRUE(game.Tap("theme dark"));
        }
        for (const char* control : {"mode local", "count 4", "close", "play"})
            ASSERT_TRUE(game.Tap(control)) << control;
        ASSERT_TRUE(renderer.Error().empty()) << renderer.Error();
    }

    void Place(const Placing& placing) {
        rules::MatchRecord match = rules::MatchRecord::Start(4);
        match.pieces = placing.pieces;
        // A match taken up stands every piece where the record has it and arranges shared cells.
        game.Game().BoardSetup().ClearGameBoard();
        game.Logic().ClearGameData();
        ASSERT_TRUE(game.Game().BoardSetup().SetupGameBoard(
            PlayerColor::Red, GameType::Local, PlayerCount::Four, GetParam(), match));
    }
    GamePiece& Piece(int player, int piece) {
        return *dynamic_cast<GamePiece*>(game.Logic().currentPlayerPieces[player][piece]);
    }
    void Draw() {
        renderer.Drawer()->RedrawWhole();
        ASSERT_TRUE(renderer.Draw(game.app.Scene(), game.app.View(), game.app.ClearColor()))
            << renderer.Error();
    }
    platform::Vec2 Pixel(platform::Vec2 world) const {
        return game.app.View().WorldToPixel(world, WIDTH, HEIGHT);
    }
    float PixelsPerBoardUnit() {
        return game.app.View().PixelsPerUnit(HEIGHT) * game.Game().GameBoard()->localScale.x;
    }

    platform::MemorySettingsStore settings;
    HeadlessGame game{settings, WIDTH, HEIGHT};
    platform::NullLog drawLog;
    platform::OffscreenRenderer renderer{WIDTH, HEIGHT, testsupport::SOURCE_FOLDER / "assets",
                                         drawLog};
};

// Every seat's piece, on every kind of cell it can stand on, alone and sharing it: its body
// against the cell, both read from the drawn pixels, stands at WCAG's 3 : 1 for graphics.
TEST_P(PieceContrast, EveryPieceStandsAtThreeToOneOnEveryCellItCanStandOn) {
    double least = 21.0;
    std::string leastWhere;
    for (int player = 0; player < 4; ++player)
        for (const Placing& placing : PlacingsOf(player)) {
            SCOPED_TRACE(::testing::Message() << "player " << player << " on " << placing.what);
            Place(placing);
            const int count = placing.shared ? 2 : 1;
            // The cell as it shows without the pieces: the colour most of its square shows.
            for (int i = 0; i < count; ++i) Piece(player, i).transformToMove->SetActive(false);
            Draw();
            const float cellPixels = static_cast<float>(CELL_PITCH) * PixelsPerBoardUnit();
            const Rgb cell = MostOf(*renderer.Surface(),
                                    Pixel(Piece(player, 0).transformToMove->WorldPosition()),
                                    0.4f * cellPixels, false);
            for (int i = 0; i < count; ++i) Piece(player, i).transformToMove->SetActive(true);
            Draw();
            for (int i = 0; i < count; ++i) {
                const platform::SceneObject& visual = *Piece(player, i).transformToScale;
                const float size = cellPixels * visual.localScale.x;
                // The middle of the body: a triangle's sits a little low.
                platform::Vec2 middle = Pixel(visual.WorldPosition());
                middle.y += 0.03f * size;
                const Rgb body = MostOf(*renderer.Surface(), middle, 0.08f * size, true);
                const double contrast = ContrastRatio(body, cell);
                EXPECT_GE(contrast, 3.0) << "piece " << i << ": " << Hex(body) << " on "
                                         << Hex(cell);
                if (contrast < least) {
                    least = contrast;
                    leastWhere = "player " + std::to_string(player) + " on " + placing.what + ", " +
                                 Hex(body) + " on " + Hex(cell);
                }
            }
        }
    std::cout << "least contrast, " << (GetParam() == GameTheme::Dark ? "dark" : "bright")
              << " theme: " << least << " (" << leastWhere << ")\n";
}

INSTANTIATE_TEST_SUITE_P(, PieceContrast, ::testing::Values(GameTheme::Bright, GameTheme::Dark),
                         [](const auto& info) {
                             return info.param == GameTheme::Dark ? "Dark" : "Bright";
                         });

}  // namespace
}  // namespace ludo
