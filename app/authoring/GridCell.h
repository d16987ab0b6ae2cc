#pragma once

#include <cstdint>
#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace ludo {

// One numbered cell of the grid overlay; the position recorder's markers are copies of it too.
class GridCell final : public platform::Component {
public:
    platform::ObjectRef gridIndex;  // scene data: the label, an object with a text renderer

    // The label reads `index` in decimal.
    void SetGridIndex(std::int32_t index);

    std::unique_ptr<platform::Component> Clone(const platform::RefMap& map) const override;
};

}  // namespace ludo
