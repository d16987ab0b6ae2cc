/*
 * Builds the authoring scene over a fixed-size screen and the data folder, then starts it.
 */
#include "app/headless/ScriptedAuthoring.h"

namespace ludo {

ScriptedAuthoring::ScriptedAuthoring(const HeadlessSetup& setup, platform::Log& log)
    : screen_(setup.width, setup.height),
      files_(setup.data),
      app_({log, screen_, files_}),
      target_(app_, setup.width, setup.height) {
    app_.Start();
}

}  // namespace ludo
