#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace platform {

class ToggleGroup;

// An on/off control. Every change of its state is reported to the listeners, passing the
// toggle; in a group, the toggles it turns off report first and the one turned on last.
class Toggle final : public Component {
public:
    Toggle() = default;
    Toggle(const Toggle&) = delete;
    Toggle& operator=(const Toggle&) = delete;
    ~Toggle() override { SetGroup(nullptr); }

    // Shown while the toggle is on, hidden while off (a tick, a highlight); may be empty.
    ObjectRef graphic;

    bool IsOn() const { return isOn_; }
    // Turns the toggle on or off; a change is reported, no change is not.
    void SetIsOn(bool on);
    // Turns it on or off without reporting, as scene data does before anyone listens.
    void SetIsOnWithoutNotify(bool on);
    // The group it belongs to, or none (a plain switch). Joining makes the group one-of-many.
    void SetGroup(ToggleGroup* group);
    ToggleGroup* Group() const { return group_; }

    void AddListener(std::function<void(Toggle&)> listener) {
        listeners_.push_back(std::move(listener));
    }

    // A tap: a plain switch flips; in a group the toggle turns on, and tapping the one that is
    // on already does what the group says (see ToggleGroup).
    void OnClick() override;
    std::unique_ptr<Component> Clone(const RefMap& map) const override;

private:
    friend class ToggleGroup;
    void Report();
    void ShowGraphic();

    bool isOn_ = false;
    ToggleGroup* group_ = nullptr;
    std::vector<std::function<void(Toggle&)>> listeners_;
};

}  // namespace platform
