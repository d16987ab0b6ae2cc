#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {

class Toggle;

// Makes its toggles one-of-many: turning one on turns the others off.
class ToggleGroup final : public Component {
public:
    ToggleGroup() = default;
    ToggleGroup(const ToggleGroup&) = delete;
    ToggleGroup& operator=(const ToggleGroup&) = delete;
    ~ToggleGroup() override;

    // A tap on the toggle that is on already reports it on again, so a choice can be made
    // once more (a mode that opens a panel each time it is picked). Otherwise such a tap does
    // nothing.
    bool reportsRepeatedChoice = false;

    const std::vector<Toggle*>& Toggles() const { return toggles_; }
    // The toggle that is on, if any.
    Toggle* ActiveToggle() const;

    std::unique_ptr<Component> Clone(const RefMap& map) const override;

private:
    friend class Toggle;
    void Add(Toggle& toggle);
    void Remove(Toggle& toggle);
    // Turns every other toggle off, each reporting its change.
    void TurnOthersOff(Toggle& on);

    std::vector<Toggle*> toggles_;
};

}  // namespace platform
