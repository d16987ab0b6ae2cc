#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameLogic.h"
#include "platform/scene/Math.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Scene.h"
#include "platform/scene/View.h"

namespace ludo {

// The controls a script can tap, by the words that name them ("play", "color red", "die",
// "piece 0 1"): the buttons and toggles of the screens, registered as they are built, and the
// die of the player to move and every piece of the running match, read from the rules.
//
// A control is reachable when a tap at the centre of its click area would land on it now: it
// is active in the hierarchy, its click area is on, and nothing above it covers that point.
// Several controls may share a name (every panel's "close", both "sound" buttons); the one a
// tap reaches is the one meant.
class NamedControls {
public:
    struct Control {
        std::string name;
        platform::ObjectRef object;  // carries the click area
    };
    struct Reachable {
        std::string name;
        platform::Vec2 world;  // the centre of its click area
        platform::Vec2 pixel;
    };

    NamedControls(const platform::Scene& scene, const GameLogic& logic)
        : scene_(scene), logic_(logic) {}

    void Add(std::string name, platform::ObjectRef object);

    // Every control, the registered ones first, then "die" and the pieces of the match.
    std::vector<Control> All() const;
    // The control of that name a tap reaches now, else the first of that name; none when
    // nothing has that name.
    std::optional<Control> Find(std::string_view name) const;
    bool IsReachable(platform::ObjectRef object) const;
    // Every reachable control, in the order of All, with its centre on a screen of that size.
    std::vector<Reachable> ReachableNow(const platform::View& view, int width, int height) const;

    // Where a tap on the object lands: the centre of its click area, in the world.
    static platform::Vec2 TapPoint(platform::ObjectRef object);
    // Whether a tap at the object's TapPoint would land on it now, in any scene.
    static bool IsReachableIn(const platform::Scene& scene, platform::ObjectRef object);

private:
    const platform::Scene& scene_;
    const GameLogic& logic_;
    std::vector<Control> registered_;
};

}  // namespace ludo
