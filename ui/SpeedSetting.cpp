/*
 * Carries the speed choice between the settings store, the two toggles and the rules: Start reads
 * it out, a toggle's report writes it back.
 */
#include "ui/SpeedSetting.h"

#include "platform/scene/SceneObject.h"
#include "ui/TogglePayloads.h"

namespace ludo {

void SpeedSetting::Start() {
    const GameSpeed stored = Stored();
    for (platform::Toggle* toggle : speedToggles)
        toggle->SetIsOnWithoutNotify(
            toggle->Owner()->GetComponent<GenericGameSpeedToggle>()->gameSpeed == stored);
    GameLogicRef->SetGameSpeed(stored);
}

void SpeedSetting::OnValueChangedGameSpeedToggle(platform::Toggle& toggle) {
    // The toggle turning off may report too; only the one turning on decides.
    if (!toggle.IsOn()) return;
    const GameSpeed speed = toggle.Owner()->GetComponent<GenericGameSpeedToggle>()->gameSpeed;
    settings_.SetInt(SPEED_KEY, speed == GameSpeed::Fast ? SPEED_FAST : SPEED_NORMAL);
    GameLogicRef->SetGameSpeed(speed);
}

GameSpeed SpeedSetting::Stored() const {
    return settings_.GetInt(SPEED_KEY, SPEED_NORMAL) == SPEED_FAST ? GameSpeed::Fast
                                                                   : GameSpeed::Normal;
}

}  // namespace ludo
