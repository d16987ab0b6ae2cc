/*
 * Runs one game in the page and moves it on from two sides, the browser's animation frames and the
 * text of scripts. The constructor builds the script target and the frame loop only when the
 * window reports no error, so Error() must be empty before AnimationFrame or RunScript is called.
 * A script run lives in runner_ across calls until a line gives an exit status or a text is
 * refused.
 */
#include "app/web/PageGame.h"

#include <cstdio>

#include "app/headless/ScriptReader.h"
#include "platform/web/PageEvents.h"

namespace ludo {

PageGame::PageGame(const PageSetup& setup)
    : scripted_(setup.game.drivenBy == DrivenBy::Script),
      log_(stdout),
      host_(setup.game, log_),
      system_(log_),
      played_(ASSET_FOLDER, log_),
      sound_(played_, recorded_),
      // The canvas's size comes from the page's style sheet, which SDL follows.
      window_({.pacedByPage = true}, ASSET_FOLDER, log_),
      capture_(ASSET_FOLDER, "", log_) {
    if (!Error().empty()) return;
    if (setup.logTimes) log_.ShowTimes([this] { return GameSeconds(); });

    const platform::PixelSize size = window_.OutputSize();
    GameApp& app = host_.Start({system_, sound_, size.width, size.height});
    target_ = std::make_unique<GameTarget>(app, recorded_, host_.Settings(), system_.quitRequested);
    loop_ = std::make_unique<platform::WindowLoop>(host_.WindowLoop(setup.startedAt));
    frames_ = std::make_unique<platform::WindowFrames>(window_, *loop_);
}

bool PageGame::AnimationFrame() {
    using Frames = platform::WindowFrames;
    const Frames::Pass pass = frames_->Next(
        Frames::WhileHidden::Skip, scripted_ ? Frames::GameTime::Stands : Frames::GameTime::Runs);
    if (pass == Frames::Pass::Ended) {
        log_.Write("The game has ended");
        platform::TellPage("ended");
        return false;
    }
    // A hidden pass is left out because the count could still stand at 1 from an earlier frame,
    // and the page would be told twice.
    if (pass != Frames::Pass::Hidden && frames_->Run().frames == 1)
        platform::TellPage("first-frame");
    return true;
}

std::optional<int> PageGame::RunScript(std::string_view script) {
    if (!runner_) {
        runner_ = std::make_unique<ScriptRunner>(*target_, log_, capture_, GameVocabulary(),
                                                 stdout, stderr);
        sound_.StartRecording();
    }
    // A tap or key the person made since the last animation frame lands in the first frame.
    frames_->TakeEvents(platform::WindowFrames::WhileHidden::Skip);
    // Lines as a script file holds them: a last line break ends the last line.
    while (!script.empty()) {
        // For "ab", a line break and "cd", end is 2 and three characters go. The next find gives
        // npos, so the line is the whole rest; npos + 1 would wrap to 0, remove nothing and loop
        // for ever.
        const std::size_t end = script.find('\n');
        const std::string_view line = script.substr(0, end);
        script.remove_prefix(end == std::string_view::npos ? script.size() : end + 1);
        // Lines after the one that ends the run are dropped.
        if (const std::optional<int> status = runner_->RunLine(line)) {
            runner_.reset();
            return status;
        }
    }
    return std::nullopt;
}

int PageGame::RefuseScript(double bytes) {
    std::fprintf(stderr, "script: the text holds %.0f bytes, more than the %zu a call takes\n",
                 bytes, MOST_SCRIPT_BYTES);
    runner_.reset();
    return SCRIPT_MALFORMED;
}

}  // namespace ludo
