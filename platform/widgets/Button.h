#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {

// A tap on the object's click area runs the listeners, in the order they were added.
class Button final : public Component {
public:
    bool interactable = true;

    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    // What a tap does, whoever taps.
    void Press();

    void OnClick() override { Press(); }
    std::unique_ptr<Component> Clone(const RefMap& map) const override;

private:
    std::vector<std::function<void()>> listeners_;
};

}  // namespace platform
