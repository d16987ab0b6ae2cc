#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/services/System.h"
#include "platform/widgets/Button.h"

namespace ludo {

// A button that opens a link (another game's store page, say). Until a link is set it opens
// the empty one, which the system refuses.
class GenericButtonBehaviour final : public platform::Component {
public:
    explicit GenericButtonBehaviour(platform::System& system) : system_(system) {}

    std::string gameName;  // without its blanks
    std::string playUrl;
    platform::Button* thisButton = nullptr;

    // When the scene starts: takes the button on the same object and makes its click open the
    // link.
    void Start();
    void SetThisButtonsUrl(std::string_view play_url, std::string_view game_name);
    void OnClickThisButton();

    // The copy takes its own button at its own start.
    std::unique_ptr<platform::Component> Clone(const platform::RefMap& map) const override;

private:
    platform::System& system_;
};

}  // namespace ludo
