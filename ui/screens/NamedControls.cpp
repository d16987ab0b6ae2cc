/*
 * Builds the list of tappable controls anew on each request, so turn changes and new pieces show
 * up without registering again. All joins the stored registrations with colliders looked up
 * through the game logic. Find and ReachableNow walk that list and ask the scene, through
 * IsReachable, whether a hit test at TapPoint returns the same object.
 */
#include "ui/screens/NamedControls.h"

#include "board/GameDice.h"
#include "board/GamePiece.h"
#include "platform/scene/SceneObject.h"

namespace ludo {

void NamedControls::Add(std::string name, platform::ObjectRef object) {
    registered_.push_back({std::move(name), object});
}

std::vector<NamedControls::Control> NamedControls::All() const {
    std::vector<Control> all = registered_;
    const int turn = logic_.TURN_INDEX;
    // A turn index outside the dice list, or a die that is not a GameDice, simply leaves "die"
    // out.
    if (turn >= 0 && turn < static_cast<int>(logic_.currentGameDice.size()))
        if (const auto* die = dynamic_cast<const GameDice*>(logic_.currentGameDice[turn]))
            all.push_back({"die", die->diceCollider});
    for (const Piece* piece : logic_.globalPieces)
        if (const auto* shown = dynamic_cast<const GamePiece*>(piece))
            all.push_back(
                {"piece " + std::to_string(piece->playerID) + " " + std::to_string(piece->pieceID),
                 shown->pieceCollider});
    return all;
}

std::optional<NamedControls::Control> NamedControls::Find(std::string_view name) const {
    std::optional<Control> first;
    for (Control& control : All()) {
        if (control.name != name) continue;
        if (IsReachable(control.object)) return std::move(control);
        // Kept as the fallback, so a result may still be unreachable; moving is fine because the
        // list is this call's own copy.
        if (!first) first = std::move(control);
    }
    return first;
}

bool NamedControls::IsReachable(platform::ObjectRef object) const {
    return IsReachableIn(scene_, object);
}

bool NamedControls::IsReachableIn(const platform::Scene& scene, platform::ObjectRef object) {
    const platform::SceneObject* o = object.Get();
    // These checks come first because TapPoint gives the origin for an object without a click
    // area.
    if (!o || !o->ActiveInHierarchy() || !o->clickArea || !o->clickArea->enabled) return false;
    return scene.HitTest(TapPoint(object)) == object;
}

std::vector<NamedControls::Reachable> NamedControls::ReachableNow(const platform::View& view,
                                                                  int width, int height) const {
    std::vector<Reachable> reachable;
    for (Control& control : All()) {
        if (!IsReachable(control.object)) continue;
        const platform::Vec2 world = TapPoint(control.object);
        reachable.push_back(
            {std::move(control.name), world, view.WorldToPixel(world, width, height)});
    }
    return reachable;
}

platform::Vec2 NamedControls::TapPoint(platform::ObjectRef object) {
    const platform::SceneObject* o = object.Get();
    if (!o || !o->clickArea) return {};
    const platform::ClickArea& area = *o->clickArea;
    platform::Vec2 centre = area.offset;
    // The mean of the corners replaces the offset: (0,0), (2,0), (2,2), (0,2) give (1,1). A
    // polygon without points keeps the offset, which avoids dividing by zero.
    if (area.shape == platform::ClickArea::Shape::Polygon && !area.points.empty()) {
        centre = {};
        for (const platform::Vec2 point : area.points) {
            centre.x += point.x;
            centre.y += point.y;
        }
        centre.x /= static_cast<float>(area.points.size());
        centre.y /= static_cast<float>(area.points.size());
    }
    return o->LocalToWorld(centre);
}

}  // namespace ludo
