#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/authoring/AuthoringApp.h"
#include "app/headless/ScriptTarget.h"

namespace ludo {

// The authoring scene as a script drives it: taps, keys, time, screenshots, and a state line
// of its own. Its controls are tapped by their object names (the buttons "P" … "ReadRoute",
// the yard markers "Marker0" … "Marker3").
class AuthoringTarget final : public ScriptTarget {
public:
    AuthoringTarget(AuthoringApp& app, int width, int height)
        : app_(app), width_(width), height_(height) {}

    // The names `tap` accepts.
    static std::vector<std::string> ControlNames();

    void Frame() override { app_.Frame(FRAME_SECONDS); }
    platform::Input& Input() override { return app_.Input(); }
    const platform::Scene& Scene() const override { return app_.Scene(); }
    platform::View View() const override { return app_.View(); }
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    platform::Color ClearColor() const override { return app_.BackgroundColor(); }
    double Now() const override { return app_.Clock().Now(); }

    // {"screen": "authoring", "file", "ease", "grid", "status", "picked" (a marker or null),
    //  "markers": [{"x", "y"}] in board units, "buttons" as the game's}
    std::string StateLine() override;
    std::variant<platform::Vec2, Outcome> Locate(const NamedTapCommand& tap) override;
    std::optional<Outcome> Perform(const ScriptCommand&) override { return std::nullopt; }

private:
    platform::ObjectRef ControlObject(const std::string& name);

    AuthoringApp& app_;
    int width_;
    int height_;
};

}  // namespace ludo
