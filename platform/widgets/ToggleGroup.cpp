/*
 * Keeps non-owning pointers to the toggles that joined through Toggle::SetGroup, and turns the
 * others off when one is turned on.
 */
#include "platform/widgets/ToggleGroup.h"

#include <algorithm>

#include "platform/widgets/Toggle.h"

namespace platform {

ToggleGroup::~ToggleGroup() {
    // A toggle that outlives the group must not call Remove on it from its own destructor.
    for (Toggle* toggle : toggles_) toggle->group_ = nullptr;
}

Toggle* ToggleGroup::ActiveToggle() const {
    const auto on = std::find_if(toggles_.begin(), toggles_.end(), [](Toggle* t) { return t->IsOn(); });
    return on == toggles_.end() ? nullptr : *on;
}

void ToggleGroup::Add(Toggle& toggle) { toggles_.push_back(&toggle); }

void ToggleGroup::Remove(Toggle& toggle) {
    toggles_.erase(std::remove(toggles_.begin(), toggles_.end(), &toggle), toggles_.end());
}

void ToggleGroup::TurnOthersOff(Toggle& on) {
    // By index: a listener of a toggle turned off may change the group.
    for (std::size_t i = 0; i < toggles_.size(); ++i)
        if (toggles_[i] != &on) toggles_[i]->SetIsOn(false);
}

// The copy starts with no toggles; they must join it through SetGroup.
std::unique_ptr<Component> ToggleGroup::Clone(const RefMap&) const {
    auto copy = std::make_unique<ToggleGroup>();
    copy->reportsRepeatedChoice = reportsRepeatedChoice;
    return copy;
}

}  // namespace platform
