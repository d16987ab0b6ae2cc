/*
 * Keeps at most one marker picked and moves it to the next tap on the surface. Each change of the
 * pick goes through SetPicked, which keeps the enlarged scale on the picked marker alone.
 */
#include "app/authoring/YardMarkers.h"

#include "platform/scene/SceneObject.h"
#include "tools/BoardGeometry.h"

namespace ludo {

void YardMarkers::Pick(std::size_t index) {
    if (index >= markers_.size()) return;
    SetPicked(picked_ == index ? std::nullopt : std::optional<std::size_t>(index));
}

void YardMarkers::HandleTaps(const platform::Input& input) {
    for (const platform::Vec2 tap : input.Taps()) {
        // A placed marker is let go, so a second surface tap in the same frame moves nothing.
        if (!picked_ || scene_.HitTest(tap) != surface) continue;
        if (platform::SceneObject* marker = markers_[*picked_].Get())
            marker->localPosition = {tap.x, tap.y, marker->localPosition.z};
        SetPicked(std::nullopt);
    }
}

void YardMarkers::PlaceOnYard(int seat, const platform::Sprite* picture) {
    SetPicked(std::nullopt);
    const auto spots = geometry::YardSpots(seat);
    for (std::size_t k = 0; k < markers_.size() && k < spots.size(); ++k) {
        platform::SceneObject* marker = markers_[k].Get();
        if (marker == nullptr) continue;
        marker->localPosition = {spots[k].x, spots[k].y, marker->localPosition.z};
        if (marker->sprite) marker->sprite->sprite = picture;
    }
}

void YardMarkers::SetPicked(std::optional<std::size_t> index) {
    const auto scale = [this](std::optional<std::size_t> k, float s) {
        if (!k) return;
        if (platform::SceneObject* marker = markers_[*k].Get()) marker->localScale = {s, s};
    };
    // The old marker shrinks before the index changes, since the index is the only record of which
    // one was enlarged.
    scale(picked_, 1.0f);
    picked_ = index;
    scale(picked_, PICKED_SCALE);
}

}  // namespace ludo
