/*
 * Finds the layer for a name when a LayerName is built from text, and throws if LAYER_WORDS has no
 * such name.
 */
#include "core/DrawLayer.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace ludo {

namespace {

DrawLayer Named(std::string_view name) {
    const std::optional<DrawLayer> layer = LAYER_WORDS.ValueOf(name);
    if (!layer) throw std::invalid_argument("no draw layer is named \"" + std::string(name) + "\"");
    return *layer;
}

}  // namespace

LayerName::LayerName(std::string_view name) : layer_(Named(name)) {}

}  // namespace ludo
