/*
 * Checks the helper that lays a square of numbered cells, made from a template, under a parent
 * object. Each test sets a size, runs SetupGrid and then compares the cells' positions, names and
 * labels, and in most cases the log lines, with values worked out from the size. Cells run row by
 * row from the top left, 0.36 units apart and centred on the parent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/authoring/LudoHelperUtility.h"
#include "platform/headless/MemoryLog.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "tests/app/AuthoringFixtures.h"

namespace ludo {
namespace {

using authoringtest::BuildGridCellTemplate;
using authoringtest::LabelOf;

// The order of the fields matters: members are built as declared, and both the parent and the grid
// need the scene, while the grid also needs the log.
class GridOverlay : public ::testing::Test {
protected:
    GridOverlay() {
        gridParent->localPosition = {3.0f, -1.0f, 0.0f};  // the grid is laid in its space
        grid.gridCellTemplate = BuildGridCellTemplate(scene);
        grid.gridParent = gridParent;
    }

    // Returns the grid's own list and not a copy, so a call after another SetupGrid sees the added
    // cells.
    const std::vector<platform::ObjectRef>& Cells() const { return grid.GridCellObjects(); }

    platform::Scene scene;
    platform::MemoryLog log;
    platform::ObjectRef gridParent = scene.Create("Grid");
    LudoHelperUtility& grid = scene.Create("Overlay")->AddComponent<LudoHelperUtility>(scene, log);
};

TEST_F(GridOverlay, FifteenASideLays225CellsRowByRowAndLogsFourteenSixteenTimes) {
    grid.SetupGrid();

    ASSERT_EQ(Cells().size(), 225u);
    // Same cells in the same order, and nothing else under the parent.
    EXPECT_EQ(gridParent->Children(), Cells());
    for (int i = 0; i < 225; ++i) {
        const platform::SceneObject& cell = *Cells()[i];
        const int row = i / 15;
        const int column = i % 15;
        // The first cell lies seven steps of 0.36 from the centre, at 2.52. Cell 17 is row 1,
        // column 2: x = -2.52 + 0.72 = -1.80, y = 2.52 - 0.36 = 2.16.
        EXPECT_NEAR(cell.localPosition.x, -2.52f + 0.36f * static_cast<float>(column), 1e-5f) << i;
        EXPECT_NEAR(cell.localPosition.y, 2.52f - 0.36f * static_cast<float>(row), 1e-5f) << i;
        EXPECT_EQ(cell.localPosition.z, 0.25f) << i;  // the template's own depth
        EXPECT_EQ(cell.localRotation, 0.0f) << i;
        EXPECT_EQ(cell.Name(), std::to_string(i));
        EXPECT_EQ(LabelOf(cell.Self()), std::to_string(i));
        EXPECT_TRUE(cell.ActiveSelf());
    }
    // Each line holds the size less one. From size 2 up there is one line more than the size, here
    // 16 for 15; size 1 logs nothing, as the cases in the next test show.
    EXPECT_EQ(log.lines, std::vector<std::string>(16, "14"));
}

TEST_F(GridOverlay, AnySizeOfAtLeastOneLaysASquareCentredOnTheParent) {
    const struct {
        int size;
        std::size_t logLines;
    } cases[] = {{1, 0}, {2, 3}, {3, 4}, {8, 9}, {16, 17}, {31, 32}};
    for (const auto& c : cases) {
        platform::MemoryLog caseLog;
        // Each size has its own helper and log, so counts start afresh. The parent is shared,
        // which is why the cells are read from the helper and not from the parent's children.
        LudoHelperUtility sized(scene, caseLog);
        sized.gridCellTemplate = grid.gridCellTemplate;
        sized.gridParent = gridParent;
        sized.gridSize = c.size;
        sized.SetupGrid();

        const auto& cells = sized.GridCellObjects();
        ASSERT_EQ(cells.size(), static_cast<std::size_t>(c.size * c.size)) << c.size;
        // Half the distance between the first and last cell of a row: 0.18 is half a step, so size
        // 3 puts its corners at 0.36 and size 2 at 0.18. Opposite signs at the two corners show
        // that the square is centred.
        const float half = static_cast<float>(c.size - 1) * 0.18f;
        EXPECT_NEAR(cells.front()->localPosition.x, -half, 1e-5f) << c.size;
        EXPECT_NEAR(cells.front()->localPosition.y, half, 1e-5f) << c.size;
        EXPECT_NEAR(cells.back()->localPosition.x, half, 1e-4f) << c.size;
        EXPECT_NEAR(cells.back()->localPosition.y, -half, 1e-4f) << c.size;
        EXPECT_EQ(LabelOf(cells.back()), std::to_string(c.size * c.size - 1));
        EXPECT_EQ(caseLog.lines, std::vector<std::string>(c.logLines, std::to_string(c.size - 1)))
            << c.size;
    }
}

TEST_F(GridOverlay, ASizeBelowOnePlacesNothing) {
    // A negative size needs its own check, since size * size alone would give 225 cells for -15.
    for (int size : {0, -1, -15}) {
        grid.gridSize = size;
        grid.SetupGrid();
        EXPECT_TRUE(Cells().empty()) << size;
    }
    EXPECT_TRUE(gridParent->Children().empty());
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(GridOverlay, ASecondRunGoesOnCounting) {
    grid.gridSize = 2;
    grid.SetupGrid();
    grid.SetupGrid();
    ASSERT_EQ(Cells().size(), 8u);
    // The second run keeps the first four cells and numbers its own 4 to 7. Numbers follow the
    // total, but positions start over, so cell 4 lies exactly on cell 0.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(Cells()[i]->Name(), std::to_string(i));
        EXPECT_EQ(LabelOf(Cells()[i]), std::to_string(i));
    }
    EXPECT_EQ(Cells()[4]->localPosition, Cells()[0]->localPosition);
}

}  // namespace
}  // namespace ludo
