/*
 * Starts the authoring app once its screen, files and target exist, so a script gets a scene
 * already started.
 */
#include "app/headless/ScriptedAuthoring.h"

namespace ludo {

ScriptedAuthoring::ScriptedAuthoring(const std::filesystem::path& data, HeadlessScreen screen,
                                     platform::Log& log)
    : screen_(screen.width, screen.height),
      files_(data),
      app_({log, screen_, files_}),
      target_(app_, screen.width, screen.height) {
    app_.Start();
}

}  // namespace ludo
