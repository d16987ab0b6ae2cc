#pragma once

#include <array>
#include <string_view>

#include "core/GameLogic.h"
#include "core/bots/BotLevel.h"
#include "platform/services/SettingsStore.h"
#include "platform/widgets/Toggle.h"

namespace ludo {

// The level of the computer players, kept in the settings store beside the sound switch:
// "level" 0 to 3 is Easy, Normal, Hard or Expert, anything else (or nothing stored) Normal.
// The level toggles of the colour-and-count card show it; the rules take it for the matches
// set up after it (GameLogic::SetBotLevel).
class LevelSetting {
public:
    static constexpr std::string_view LEVEL_KEY = "level";

    explicit LevelSetting(platform::SettingsStore& settings) : settings_(settings) {}
    LevelSetting(const LevelSetting&) = delete;
    LevelSetting& operator=(const LevelSetting&) = delete;

    // --- scene data ---
    GameLogic* GameLogicRef = nullptr;
    std::array<platform::Toggle*, bots::BOT_LEVEL_COUNT> levelToggles{};  // by level

    // When the scene starts: the stored level on its toggle and in the rules.
    void Start();
    // A level toggle's report: the one turning on is stored and handed to the rules.
    void OnValueChangedBotLevelToggle(platform::Toggle& toggle);
    // The level's toggle turned on, as a tap would: a saved match taken up brings its level.
    void Choose(bots::BotLevel level);
    bots::BotLevel Stored() const;

private:
    platform::Toggle& ToggleOf(bots::BotLevel level) const {
        return *levelToggles[static_cast<std::size_t>(level)];
    }

    platform::SettingsStore& settings_;
};

}  // namespace ludo
