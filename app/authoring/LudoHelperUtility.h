#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "board/BoardShape.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Scene.h"
#include "platform/services/Log.h"

namespace ludo {

// The grid overlay: a square of numbered cells laid over the board, so that every cell's
// position can be read off by its number. The board's grid (15 a side, 0.36 apart): from
// (-2.52, 2.52) at the top left to (2.52, -2.52), numbered row by row.
class LudoHelperUtility final : public platform::Component {
public:
    static constexpr auto GRID_GAP = static_cast<float>(CELL_PITCH);
    // Taken onto the last column and the last row, whose accumulated coordinate lands a little
    // beyond the grid's edge.
    static constexpr float LAST_LINE_TOLERANCE = 0.1f;

    LudoHelperUtility(platform::Scene& scene, platform::Log& log) : scene_(scene), log_(log) {}

    // Scene data.
    platform::ObjectRef gridCellTemplate;  // has a GridCell
    platform::ObjectRef gridParent;        // the grid is centred on its origin
    // Cells per row and per column; not scene data.
    std::int32_t gridSize = GRID_SIZE;

    // Lays the grid, once, when the scene starts. A second run goes on counting from where
    // the first stopped.
    void SetupGrid();

    // The cells created, in creation order.
    const std::vector<platform::ObjectRef>& GridCellObjects() const { return gridCellObject; }

    std::unique_ptr<platform::Component> Clone(const platform::RefMap& map) const override;

private:
    void PlaceCell(float x, float y);
    // At the end of a column or a row: the last line but one widens the bound by the
    // tolerance (and says so in the log), any other sets it back.
    void SetBoundAfter(std::int32_t lineNumber);

    platform::Scene& scene_;
    platform::Log& log_;
    std::int32_t gridCount = 0;
    float gridGap = 0.0f;
    float gridStartPoint = 0.0f;
    float gridStarPointRef = 0.0f;
    std::vector<platform::ObjectRef> gridCellObject;
};

}  // namespace ludo
