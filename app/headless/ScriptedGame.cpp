#include "app/headless/ScriptedGame.h"

#include "platform/files/FileSaveSlot.h"
#include "platform/files/FileSettingsStore.h"
#include "platform/headless/MemorySaveSlot.h"
#include "platform/headless/MemorySettingsStore.h"

namespace ludo {

namespace {

std::unique_ptr<platform::SettingsStore> SettingsFor(const HeadlessSetup& setup,
                                                     platform::Log& log) {
    if (setup.settings.empty()) return std::make_unique<platform::MemorySettingsStore>();
    return std::make_unique<platform::FileSettingsStore>(setup.settings, log);
}

// None when another running copy of the game keeps the match of that file.
std::unique_ptr<platform::SaveSlot> SaveFor(const HeadlessSetup& setup, platform::Log& log) {
    if (setup.save.empty()) return std::make_unique<platform::MemorySaveSlot>();
    return platform::FileSaveSlot::Open(setup.save, log);
}

GameBackend BackendFor(const HeadlessSetup& setup, platform::Log& log, platform::Random& random,
                       platform::SettingsStore& settings, platform::Resources& resources,
                       platform::System& system, platform::Sound& sound,
                       platform::SaveSlot* save) {
    GameBackend backend{log, random, settings, resources, system, sound, setup.width, setup.height};
    backend.matchSave = save;
    backend.deployment = setup.deployment;
    backend.deployment.ads.mode = SimulatedAdSettings::Mode::Scripted;
    backend.adSeed = AdSeedOf(setup.seed);
    return backend;
}

}  // namespace

ScriptedGame::ScriptedGame(const HeadlessSetup& setup, platform::Log& log)
    : random_(setup.seed),
      resources_(setup.data),
      system_(log),
      settings_(SettingsFor(setup, log)),
      save_(SaveFor(setup, log)),
      app_(BackendFor(setup, log, random_, *settings_, resources_, system_, sound_, save_.get())),
      target_(app_, sound_, *settings_, system_.quitRequested) {
    app_.Start();
}

}  // namespace ludo
