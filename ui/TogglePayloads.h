#pragma once

#include <memory>

#include "core/GameTypes.h"
#include "core/bots/BotLevel.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Toggle.h"

namespace ludo {

// What a toggle of the selection screen stands for: one of these sits beside the Toggle on the
// same object, and the handlers of GameUI read it from the toggle they are given.
template <class Payload>
class TogglePayload : public platform::Component {
public:
    std::unique_ptr<platform::Component> Clone(const platform::RefMap&) const override {
        return std::make_unique<Payload>(static_cast<const Payload&>(*this));
    }
};

class GenericGameModeToggle final : public TogglePayload<GenericGameModeToggle> {
public:
    explicit GenericGameModeToggle(GameType value) : gameType(value) {}
    GameType gameType;
};

class GenericPlayerColorToggle final : public TogglePayload<GenericPlayerColorToggle> {
public:
    explicit GenericPlayerColorToggle(PlayerColor value) : playerColor(value) {}
    PlayerColor playerColor;
};

class GenericPlayerCountToggle final : public TogglePayload<GenericPlayerCountToggle> {
public:
    explicit GenericPlayerCountToggle(PlayerCount value) : playerCount(value) {}
    PlayerCount playerCount;
};

class GenericGameThemeToggle final : public TogglePayload<GenericGameThemeToggle> {
public:
    explicit GenericGameThemeToggle(GameTheme value) : gameTheme(value) {}
    GameTheme gameTheme;
};

// A speed toggle of the settings panel.
class GenericGameSpeedToggle final : public TogglePayload<GenericGameSpeedToggle> {
public:
    explicit GenericGameSpeedToggle(GameSpeed value) : gameSpeed(value) {}
    GameSpeed gameSpeed;
};

// A level toggle of the colour-and-count card in computer mode.
class GenericBotLevelToggle final : public TogglePayload<GenericBotLevelToggle> {
public:
    explicit GenericBotLevelToggle(bots::BotLevel value) : botLevel(value) {}
    bots::BotLevel botLevel;
};

// The payload of the toggle a handler is given.
template <class Payload>
const Payload& PayloadOf(const platform::Toggle& toggle) {
    return *toggle.Owner()->GetComponent<Payload>();
}

}  // namespace ludo
