#pragma once

#include <optional>
#include <string>
#include <variant>

#include "app/game/GameApp.h"
#include "app/headless/ScriptTarget.h"
#include "platform/headless/RecordingSound.h"
#include "platform/services/SettingsStore.h"

namespace ludo {

// The game as a script drives it: its named controls, toggles, the dice's hook, the simulated
// ads, and the state line. `quitRequested` is the flag the game's System sets on Quit.
class GameTarget final : public ScriptTarget {
public:
    GameTarget(GameApp& app, platform::RecordingSound& sound,
               const platform::SettingsStore& settings, const bool& quitRequested)
        : app_(app), sound_(sound), settings_(settings), quitRequested_(quitRequested) {}

    // Online, a frame first waits for the server while the game has nothing of its left to
    // show and what comes next is the server's to send, so game time keeps to the server's
    // pace: at most this much real time a wait, and after a wait in vain none until the server
    // sends something.
    static constexpr double SERVER_HOLD_SECONDS = 10.0;
    // An `online` command waits this much real time for the server's answer (in a page, whose
    // link cannot wait, none: the answer comes between the script's calls).
    static constexpr double ANSWER_SECONDS = 10.0;

    void Frame() override;
    platform::Input& Input() override { return app_.Input(); }
    const platform::Scene& Scene() const override { return app_.Scene(); }
    platform::View View() const override { return app_.View(); }
    int Width() const override { return app_.Width(); }
    int Height() const override { return app_.Height(); }
    platform::Color ClearColor() const override { return app_.ClearColor(); }
    double Now() const override { return app_.Scheduler().Now(); }
    bool QuitRequested() const override { return quitRequested_; }
    void Settle() override { app_.SettleSave(); }

    std::string StateLine() override;
    std::variant<platform::Vec2, Outcome> Locate(const NamedTapCommand& tap) override;
    std::optional<Outcome> Perform(const ScriptCommand& command) override;

private:
    Outcome Toggle(const ToggleCommand& toggle);
    Outcome Online(const OnlineCommand& online);

    GameApp& app_;
    platform::RecordingSound& sound_;
    const platform::SettingsStore& settings_;
    const bool& quitRequested_;
};

}  // namespace ludo
