#include "platform/widgets/Button.h"

namespace platform {

void Button::Press() {
    if (!interactable) return;
    // A listener may add another (or hide the button): run those that were there.
    const std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count; ++i) listeners_[i]();
}

std::unique_ptr<Component> Button::Clone(const RefMap&) const {
    return std::make_unique<Button>(*this);
}

}  // namespace platform
