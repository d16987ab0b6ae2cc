#include "app/web/PageGame.h"

#include <SDL.h>

#include <cstdio>
#include <random>

#include "app/game/UserFiles.h"
#include "app/headless/ScriptReader.h"
#include "platform/files/FileSaveSlot.h"
#include "platform/headless/MemorySaveSlot.h"
#include "platform/headless/MemorySettingsStore.h"
#include "platform/sdl/SettingsPath.h"
#include "platform/web/LocalStorageSettings.h"
#include "platform/web/PageEvents.h"

namespace ludo {

std::unique_ptr<platform::SettingsStore> PageGame::SettingsFor(const PageSetup& setup,
                                                              platform::Log& log) {
    if (setup.scripted) return std::make_unique<platform::MemorySettingsStore>();
    return std::make_unique<platform::LocalStorageSettings>(log);
}

std::unique_ptr<platform::SaveSlot> PageGame::SaveFor(const PageSetup& setup,
                                                     platform::Log& log) {
    if (setup.scripted) return std::make_unique<platform::MemorySaveSlot>();
    const platform::SettingsPlace place =
        platform::UserFilePath(USER_ORGANISATION, USER_APPLICATION, SAVE_FILE, "the saved match");
    if (place.file.empty()) {
        log.Write("No match is kept: " + place.error);
        return nullptr;
    }
    return platform::FileSaveSlot::Open(place.file, log);
}

GameBackend PageGame::BackendFor(const PageSetup& setup) {
    const platform::PixelSize size = window_.OutputSize();
    GameBackend backend{log_, random_, *settings_, resources_, system_, sound_, size.width,
                        size.height};
    backend.deployment = setup.deployment;
    backend.deployment.ads.mode =
        setup.scripted ? SimulatedAdSettings::Mode::Scripted : SimulatedAdSettings::Mode::Timed;
    backend.adSeed = AdSeedOf(seed_);
    backend.matchSave = save_.get();
    return backend;
}

PageGame::PageGame(const PageSetup& setup)
    : scripted_(setup.scripted),
      log_(stdout),
      settings_(SettingsFor(setup, log_)),
      save_(SaveFor(setup, log_)),
      seed_(setup.seed ? *setup.seed : setup.scripted ? 1 : std::random_device{}()),
      random_(seed_),
      resources_(DATA_FOLDER),
      system_(log_),
      played_(ASSET_FOLDER, log_),
      sound_(played_, recorded_),
      // The canvas's size comes from the page's style sheet, which SDL follows.
      window_(platform::WindowOptions{}, ASSET_FOLDER, log_),
      capture_(ASSET_FOLDER, "", log_) {
    if (!Error().empty()) return;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(window_.Renderer(), &info) == 0)
        log_.Write(std::string("Drawing with the ") + info.name + " renderer");
    if (setup.logTimes) log_.ShowTimes([this] { return app_ ? GameSeconds() : 0.0; });

    app_ = std::make_unique<GameApp>(BackendFor(setup));
    target_ = std::make_unique<GameTarget>(*app_, recorded_, *settings_, system_.quitRequested);
    played_.Preload({app_->Game().AudioFX().audioFxClips.begin(),
                     app_->Game().AudioFX().audioFxClips.end()});
    app_->Start();
    view_ = app_->View();
    loop_ = std::make_unique<platform::WindowLoop>(platform::WindowLoop{
        .frame = app_->Loop(),
        .input = app_->Input(),
        .scene = app_->Scene(),
        .view = view_,
        .clearColor = [this] { return app_->ClearColor(); },
        .onResize = [this](int width, int height) { app_->Resize(width, height); },
        .quitRequested = system_.quitRequested,
        .startedAt = setup.startedAt});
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
        const std::size_t end = script.find('\n');
        const std::string_view line = script.substr(0, end);
        script.remove_prefix(end == std::string_view::npos ? script.size() : end + 1);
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
