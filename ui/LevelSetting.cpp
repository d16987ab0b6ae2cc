/*
 * The stored number, the lit toggle and the rules' level are kept in step here; a choice made in
 * code goes through the toggle's own report.
 */
#include "ui/LevelSetting.h"

#include "ui/TogglePayloads.h"

namespace ludo {

void LevelSetting::Start() {
    const bots::BotLevel stored = Stored();
    // Set silently, since a report would only store again the level just read.
    ToggleOf(stored).SetIsOnWithoutNotify(true);
    GameLogicRef->SetBotLevel(stored);
}

void LevelSetting::OnValueChangedBotLevelToggle(platform::Toggle& toggle) {
    if (!toggle.IsOn()) return;
    const bots::BotLevel level = PayloadOf<GenericBotLevelToggle>(toggle).botLevel;
    settings_.SetInt(LEVEL_KEY, static_cast<int>(level));
    GameLogicRef->SetBotLevel(level);
}

void LevelSetting::Choose(bots::BotLevel level) { ToggleOf(level).SetIsOn(true); }

bots::BotLevel LevelSetting::Stored() const {
    const int stored = settings_.GetInt(LEVEL_KEY, static_cast<int>(bots::BotLevel::Normal));
    // Checked before the number serves as an index: 4 or -1 gives Normal.
    if (stored < 0 || stored >= bots::BOT_LEVEL_COUNT) return bots::BotLevel::Normal;
    return bots::BOT_LEVELS[static_cast<std::size_t>(stored)];
}

}  // namespace ludo
