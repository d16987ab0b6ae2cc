#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/game/GameHost.h"
#include "app/game/GameSetup.h"
#include "app/headless/FrameCapture.h"
#include "app/headless/GameTarget.h"
#include "app/headless/ScriptRunner.h"
#include "app/headless/TranscriptLog.h"
#include "app/web/SoundTee.h"
#include "platform/headless/RecordingSound.h"
#include "platform/sdl/SdlSound.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/WindowFrames.h"
#include "platform/sdl/WindowLoop.h"
#include "platform/web/PageSystem.h"

namespace ludo {

// How the page runs the game. Driven by a script, as `ludo --headless` runs it, game time
// passes only in the script's commands; as it is played, as the page's frames come.
struct PageSetup {
    GameSetup game;
    bool logTimes = false;  // each log line after its game time
    std::chrono::steady_clock::time_point startedAt = std::chrono::steady_clock::now();
};

// The game in the page: the same GameApp as the window's, over SDL's page backend (the canvas,
// its pointer, touch and keys, WebAudio) and the browser's own services, drawn at each of the
// browser's animation frames. Its debug log goes to standard output. The script language of
// `ludo --headless` drives it through RunScript, as through the program's pipes.
class PageGame {
public:
    static constexpr const char* DATA_FOLDER = "/data";
    static constexpr const char* ASSET_FOLDER = "/assets";

    explicit PageGame(const PageSetup& setup);
    PageGame(const PageGame&) = delete;
    PageGame& operator=(const PageGame&) = delete;

    // Why the game cannot run in this page (no canvas to draw on); empty when it can.
    const std::string& Error() const { return window_.Error(); }

    // One animation frame: the page's events, then a frame drawn (game time passing unless
    // scripted). False once the game has ended (the exit panel's Quit).
    bool AnimationFrame();

    // Runs the lines of `script` (one command a line, as `ludo --headless` reads them) on the
    // game, its output on standard output and error; the lines of later calls carry on the
    // same run, numbered on from these. The run's exit status when a line ended it (the next
    // call then starts a new run, counted from line 1); nothing while it goes on.
    std::optional<int> RunScript(std::string_view script);
    // The most a text handed to RunScript may hold; ten times the recorded bot match.
    static constexpr std::size_t MOST_SCRIPT_BYTES = 4 * 1024 * 1024;
    // A text of `bytes` bytes that is not run, being longer than that: said on standard error,
    // and the run ends as at a malformed line.
    int RefuseScript(double bytes);

    double GameSeconds() const { return host_.Started() ? host_.App().Scheduler().Now() : 0.0; }
    std::uint64_t FramesDrawn() const { return frames_ ? frames_->Run().frames : 0; }

private:
    bool scripted_;
    TranscriptLog log_;
    GameHost host_;
    platform::PageSystem system_;
    platform::SdlSound played_;
    platform::RecordingSound recorded_;
    SoundTee sound_;
    platform::SdlWindow window_;
    std::unique_ptr<GameTarget> target_;
    FrameCapture capture_;
    std::unique_ptr<ScriptRunner> runner_;
    std::unique_ptr<platform::WindowLoop> loop_;
    std::unique_ptr<platform::WindowFrames> frames_;
};

}  // namespace ludo
