/*
 * Lets a headless script find, tap and read the authoring scene by the names of its controls.
 * ControlNames lists the names and ControlObject turns one into a scene object. Locate and
 * StateLine both go through ControlObject and the same reachability test, so a control listed in
 * the state can also be tapped while the scene stays as it is.
 */
#include "app/headless/AuthoringTarget.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <string_view>

#include "platform/scene/SceneObject.h"
#include "ui/screens/NamedControls.h"

namespace ludo {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* BUTTONS[] = {"P",    "S",        "T",        "Ease",      "Grid",     "Clear",
                                   "File", "SaveYard", "ReadYard", "ReadCells", "ReadRoute"};
constexpr int MARKERS = 4;
constexpr std::string_view MARKER = "Marker";

// A missing object and an object without text both read as an empty string.
std::string TextOf(platform::ObjectRef label) {
    return label && label->text ? label->text->text : std::string();
}

// "Ease: Punch" is Punch.
std::string AfterColon(const std::string& text) {
    const std::size_t colon = text.find(": ");
    // In "Ease: Punch" the colon is at 4, so the text from index 6 is kept. Text without ": "
    // comes back whole.
    return colon == std::string::npos ? text : text.substr(colon + 2);
}

}  // namespace

std::vector<std::string> AuthoringTarget::ControlNames() {
    std::vector<std::string> names(std::begin(BUTTONS), std::end(BUTTONS));
    for (int k = 0; k < MARKERS; ++k) names.push_back(std::string(MARKER) + std::to_string(k));
    return names;
}

platform::ObjectRef AuthoringTarget::ControlObject(const std::string& name) {
    AuthoringScene& authoring = app_.Authoring();
    if (name.starts_with(MARKER)) {
        // Reads the last character alone, so marker names work for 0 to 9. "Marker2" gives 2; a
        // character below '0' wraps to a huge index, and the bound below turns that into an empty
        // reference.
        const std::size_t k = static_cast<std::size_t>(name.back() - '0');
        const auto& markers = authoring.Markers().Markers();
        return k < markers.size() ? markers[k] : platform::ObjectRef{};
    }
    return authoring.Controls()->Find(name);
}

std::variant<platform::Vec2, Outcome> AuthoringTarget::Locate(const NamedTapCommand& tap) {
    const platform::ObjectRef control = ControlObject(tap.name);
    // A hidden or unknown control becomes a note for the script, not a point to tap.
    if (!NamedControls::IsReachableIn(app_.Scene(), control))
        return Outcome::Note(tap.name + " cannot be tapped now");
    return NamedControls::TapPoint(control);
}

std::string AuthoringTarget::StateLine() {
    AuthoringScene& authoring = app_.Authoring();
    const platform::ObjectRef controls = authoring.Controls();
    // May be empty; the state then reports the grid as off.
    const platform::ObjectRef grid = authoring.Board()->Find("Grid");
    Json markers = Json::array();
    for (const platform::ObjectRef marker : authoring.Markers().Markers()) {
        // Markers are reported in world coordinates, while the buttons below are in whole screen
        // pixels.
        const platform::Vec2 at = marker->WorldPosition();
        markers.push_back({{"x", at.x}, {"y", at.y}});
    }
    const std::optional<std::size_t> picked = authoring.Markers().Picked();
    Json buttons = Json::array();
    const platform::View view = View();
    for (const std::string& name : ControlNames()) {
        const platform::ObjectRef control = ControlObject(name);
        // Controls that cannot be tapped now are left out, so the list changes with the scene.
        // Markers are among these names and so appear here too when reachable.
        if (!NamedControls::IsReachableIn(app_.Scene(), control)) continue;
        const platform::Vec2 pixel =
            view.WorldToPixel(NamedControls::TapPoint(control), width_, height_);
        buttons.push_back(
            {{"name", name}, {"x", std::lround(pixel.x)}, {"y", std::lround(pixel.y)}});
    }
    // The ordered JSON type keeps the keys in the order written here, so the line has the same
    // layout each time. With no marker picked, "picked" is null and not an index.
    const Json state{
        {"screen", "authoring"},
        {"file", authoring.Recorder().fileName},
        {"ease", AfterColon(TextOf(controls->Find("Ease/Label")))},
        {"grid", grid && grid->ActiveSelf()},
        {"status", TextOf(controls->Find("Status"))},
        {"picked", picked ? Json(*picked) : Json(nullptr)},
        {"markers", std::move(markers)},
        {"buttons", std::move(buttons)},
    };
    return state.dump();
}

}  // namespace ludo
