/*
 * Turns a click on the button beside this component into a request to the system to open the
 * stored link.
 */
#include "ui/GenericButtonBehaviour.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"

namespace ludo {

void GenericButtonBehaviour::Start() {
    thisButton = Owner()->GetComponent<platform::Button>();
    // The listener reads playUrl at the click, so a link set after Start still counts; it holds a
    // bare this, so the component must outlive it.
    if (thisButton != nullptr) thisButton->AddListener([this] { OnClickThisButton(); });
}

void GenericButtonBehaviour::SetThisButtonsUrl(std::string_view play_url,
                                               std::string_view game_name) {
    playUrl = play_url;
    gameName = game_name;
    // Only space characters go: "My Game 2" becomes "MyGame2".
    gameName.erase(std::remove(gameName.begin(), gameName.end(), ' '), gameName.end());
}

void GenericButtonBehaviour::OnClickThisButton() { system_.OpenUrl(playUrl); }

std::unique_ptr<platform::Component> GenericButtonBehaviour::Clone(const platform::RefMap&) const {
    auto copy = std::make_unique<GenericButtonBehaviour>(system_);
    copy->gameName = gameName;
    copy->playUrl = playUrl;
    return copy;
}

}  // namespace ludo
