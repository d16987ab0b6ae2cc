#pragma once

#include <array>
#include <string_view>

#include "core/GameLogic.h"
#include "core/GameTypes.h"
#include "platform/services/SettingsStore.h"
#include "platform/widgets/Toggle.h"

namespace ludo {

// How fast the matches play, kept in the settings store beside the sound switch: "speed" 1 is
// Fast, anything else (or nothing stored) Normal. A pair of toggles shows it; the rules take
// it at once, and a running match keeps its pace to its end (GameLogic::SetGameSpeed).
class SpeedSetting {
public:
    static constexpr std::string_view SPEED_KEY = "speed";
    static constexpr int SPEED_NORMAL = 0;
    static constexpr int SPEED_FAST = 1;

    explicit SpeedSetting(platform::SettingsStore& settings) : settings_(settings) {}
    SpeedSetting(const SpeedSetting&) = delete;
    SpeedSetting& operator=(const SpeedSetting&) = delete;

    // --- scene data ---
    GameLogic* GameLogicRef = nullptr;
    std::array<platform::Toggle*, 2> speedToggles{};  // Normal, Fast

    // When the scene starts: the stored speed on its toggle and in the rules.
    void Start();
    // A speed toggle's report: the one turning on is stored and handed to the rules.
    void OnValueChangedGameSpeedToggle(platform::Toggle& toggle);
    GameSpeed Stored() const;

private:
    platform::SettingsStore& settings_;
};

}  // namespace ludo
