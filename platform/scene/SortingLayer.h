#pragma once

#include <compare>
#include <cstdint>
#include <type_traits>

namespace platform {

// The draw layer a renderer is on, by its place from the back: a renderer on a later layer draws
// over, and takes taps before, one on an earlier layer. The game names its layers in one
// enumeration whose values are these places, and a layer of it converts as it stands.
class SortingLayer {
public:
    constexpr SortingLayer() = default;
    template <class Layer>
        requires std::is_enum_v<Layer>
    constexpr SortingLayer(Layer layer)  // NOLINT: a layer converts freely
        : place_(static_cast<std::uint8_t>(layer)) {}

    constexpr int Place() const { return place_; }
    template <class Layer>
        requires std::is_enum_v<Layer>
    constexpr Layer As() const {
        return static_cast<Layer>(place_);
    }

    friend constexpr bool operator==(const SortingLayer&, const SortingLayer&) = default;
    friend constexpr auto operator<=>(const SortingLayer&, const SortingLayer&) = default;

private:
    std::uint8_t place_ = 0;
};

}  // namespace platform
