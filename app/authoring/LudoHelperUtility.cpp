#include "app/authoring/LudoHelperUtility.h"

#include <string>

#include "app/authoring/GridCell.h"
#include "platform/scene/SceneObject.h"

namespace ludo {

// The coordinates are accumulated by repeated addition, in single precision, and the bound is
// tested after every cell and every row: the tolerance on the last line is what keeps each
// row at exactly `gridSize` cells.
void LudoHelperUtility::SetupGrid() {
    gridGap = GRID_GAP;
    const float half = static_cast<float>(gridSize - 1) * GRID_GAP * 0.5f;
    gridStartPoint = half;
    gridStarPointRef = half;
    std::int32_t row = 0;
    for (float y = half; y >= -gridStartPoint; y -= gridGap) {
        gridStartPoint = gridStarPointRef;
        std::int32_t column = 0;
        for (float x = -gridStarPointRef; x <= gridStartPoint; x += gridGap) {
            PlaceCell(x, y);
            SetBoundAfter(++column);
        }
        SetBoundAfter(++row);
    }
}

void LudoHelperUtility::PlaceCell(float x, float y) {
    // Under gridParent, keeping the copy's local values: (x, y) become its place on the grid.
    platform::ObjectRef cell = scene_.Copy(gridCellTemplate, gridParent);
    cell->localPosition = {x, y, cell->localPosition.z};
    cell->localRotation = 0.0f;
    if (GridCell* label = cell->GetComponent<GridCell>()) label->SetGridIndex(gridCount);
    ++gridCount;
    cell->SetName(std::to_string(gridCellObject.size()));
    gridCellObject.push_back(cell);
}

void LudoHelperUtility::SetBoundAfter(std::int32_t lineNumber) {
    if (lineNumber == gridSize - 1) {
        log_.Write(std::to_string(gridSize - 1));
        gridStartPoint += LAST_LINE_TOLERANCE;
    } else {
        gridStartPoint = gridStarPointRef;
    }
}

std::unique_ptr<platform::Component> LudoHelperUtility::Clone(const platform::RefMap& map) const {
    auto copy = std::make_unique<LudoHelperUtility>(scene_, log_);
    copy->gridCellTemplate = map.Map(gridCellTemplate);
    copy->gridParent = map.Map(gridParent);
    copy->gridSize = gridSize;
    copy->gridCount = gridCount;
    copy->gridGap = gridGap;
    copy->gridStartPoint = gridStartPoint;
    copy->gridStarPointRef = gridStarPointRef;
    copy->gridCellObject = gridCellObject;
    return copy;
}

}  // namespace ludo
