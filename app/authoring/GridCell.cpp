/*
 * Writes a cell's number into the text of a separate label object, reached through a reference
 * that can be empty.
 */
#include "app/authoring/GridCell.h"

#include <string>

#include "platform/scene/SceneObject.h"

namespace ludo {

void GridCell::SetGridIndex(std::int32_t index) {
    platform::SceneObject* label = gridIndex.Get();
    if (label == nullptr || !label->text) return;  // a cell without a label shows no number
    label->text->text = std::to_string(index);
}

std::unique_ptr<platform::Component> GridCell::Clone(const platform::RefMap& map) const {
    auto copy = std::make_unique<GridCell>();
    // Mapped, not copied as it stands, so that a copied cell can number its own label.
    copy->gridIndex = map.Map(gridIndex);
    return copy;
}

}  // namespace ludo
