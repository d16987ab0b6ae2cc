#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/input/Input.h"
#include "platform/scene/Math.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

namespace ludo {

// The four markers an author puts on the yard spots of one seat, in piece order (each shows
// its piece index). Tap a marker to pick it (it grows), then tap the board to put it there;
// tapping the picked marker again lets it go.
class YardMarkers {
public:
    static constexpr float PICKED_SCALE = 1.4f;

    explicit YardMarkers(platform::Scene& scene) : scene_(scene) {}

    // The object whose click area takes the taps that place a marker.
    platform::ObjectRef surface;

    void Add(platform::ObjectRef marker) { markers_.push_back(marker); }
    const std::vector<platform::ObjectRef>& Markers() const { return markers_; }
    std::optional<std::size_t> Picked() const { return picked_; }

    void Pick(std::size_t index);
    // Every tap of the frame that lands on the surface (not on a marker or a control) puts the
    // picked marker there.
    void HandleTaps(const platform::Input& input);
    // Puts the markers on a seat's yard spots, drawn with `picture`, and lets go of the pick.
    void PlaceOnYard(int seat, const platform::Sprite* picture);

private:
    void SetPicked(std::optional<std::size_t> index);

    platform::Scene& scene_;
    std::vector<platform::ObjectRef> markers_;
    std::optional<std::size_t> picked_;
};

}  // namespace ludo
