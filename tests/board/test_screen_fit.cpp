/*
 * Runs the board's screen fitting on fixed screen sizes and checks the board's scale afterwards.
 * Each row builds its own scene, points the component at the board and calls Start once. Rows with
 * a number expect that scale on both axes, and rows without one expect the scene's scale
 * unchanged.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "board/ScreenResolutionManager.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Screen.h"

namespace ludo {
namespace {

struct ScreenRow {
    int width;
    int height;
    std::optional<float> scale;  // nothing: the scene's own scale stays
};

void PrintTo(const ScreenRow& row, std::ostream* out) { *out << row.width << "x" << row.height; }

class ScreenFit : public ::testing::TestWithParam<ScreenRow> {};

TEST_P(ScreenFit, NarrowScreensShrinkTheBoardEvenlyOthersLeaveIt) {
    const ScreenRow& row = GetParam();
    platform::Scene scene;
    platform::ObjectRef board = scene.Create("GameBoard");
    // Neither 1 nor an expected result, so an untouched board can be told from a rescaled one. The
    // result replaces this scale and is not multiplied into it: 1080x2340 gives 0.8212, not
    // 1.0265.
    const platform::Vec2 sceneScale{1.25f, 1.25f};
    board->localScale = sceneScale;
    ScreenResolutionManager& fit = board->AddComponent<ScreenResolutionManager>();
    fit.gameboard = board;

    fit.Start(platform::FixedScreen(row.width, row.height));
    if (!row.scale) {
        EXPECT_EQ(board->localScale, sceneScale);
        return;
    }
    EXPECT_NEAR(board->localScale.x, *row.scale, 1e-4f);
    EXPECT_EQ(board->localScale.y, board->localScale.x);
}

// The scale is width / height over 480 / 854: 1080 / 2340 is 0.4615, and over 0.5621 that gives
// 0.8212. 1080 / 1920 is 0.5625, just above the reference, so that board stays as it is.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenFit,
    ::testing::Values(ScreenRow{1080, 2340, 0.8212f}, ScreenRow{1080, 2400, 0.8006f},
                      ScreenRow{1440, 3200, 0.8006f}, ScreenRow{720, 1520, 0.8428f},
                      ScreenRow{1080, 1920, std::nullopt}, ScreenRow{720, 1280, std::nullopt},
                      ScreenRow{768, 1024, std::nullopt}, ScreenRow{1920, 1080, std::nullopt},
                      ScreenRow{0, 0, std::nullopt}),  // not a number
    [](const ::testing::TestParamInfo<ScreenRow>& info) {
        // Test names must be unique within the suite, so no two rows may share a size.
        return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });

// Single precision makes 480 / 854 over the reference exactly 1, and 1 still counts as narrow.
TEST(ScreenFitReference, TheReferenceShapeSetsTheScaleToExactlyOne) {
    platform::Scene scene;
    platform::ObjectRef board = scene.Create("GameBoard");
    board->localScale = {1.25f, 1.25f};
    ScreenResolutionManager& fit = board->AddComponent<ScreenResolutionManager>();
    fit.gameboard = board;
    fit.Start(platform::FixedScreen(480, 854));
    EXPECT_EQ(board->localScale, (platform::Vec2{1.0f, 1.0f}));
}

}  // namespace
}  // namespace ludo
