#include "platform/widgets/Toggle.h"

#include "platform/scene/SceneObject.h"
#include "platform/widgets/ToggleGroup.h"

namespace platform {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    ShowGraphic();
    if (on && group_) group_->TurnOthersOff(*this);
    Report();
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group == group_) return;
    if (group_) group_->Remove(*this);
    group_ = group;
    if (group_) group_->Add(*this);
}

void Toggle::OnClick() {
    if (!group_) {
        SetIsOn(!isOn_);
    } else if (!isOn_) {
        SetIsOn(true);
    } else if (group_->reportsRepeatedChoice) {
        Report();
    }
}

void Toggle::Report() {
    // A listener may add another: run those that were there.
    const std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count; ++i) listeners_[i](*this);
}

void Toggle::ShowGraphic() {
    if (SceneObject* shown = graphic.Get()) shown->SetActive(isOn_);
}

std::unique_ptr<Component> Toggle::Clone(const RefMap& map) const {
    auto copy = std::make_unique<Toggle>();
    copy->graphic = map.Map(graphic);
    copy->isOn_ = isOn_;
    copy->listeners_ = listeners_;
    // The copy joins no group: a group's membership is scene data of its own.
    return copy;
}

}  // namespace platform
