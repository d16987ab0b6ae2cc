/*
 * Owns a whole authoring scene for a script: the screen, the position files, the app built on both
 * and the target that drives the app.
 */
#pragma once

#include <filesystem>

#include "app/authoring/AuthoringApp.h"
#include "app/authoring/FolderPositionFiles.h"
#include "app/headless/AuthoringTarget.h"
#include "app/headless/HeadlessScreen.h"
#include "platform/services/Log.h"
#include "platform/services/Screen.h"

namespace ludo {

// The authoring scene, headless, on the position files of the data folder.
class ScriptedAuthoring {
public:
    ScriptedAuthoring(const std::filesystem::path& data, HeadlessScreen screen, platform::Log& log);
    ScriptedAuthoring(const ScriptedAuthoring&) = delete;
    ScriptedAuthoring& operator=(const ScriptedAuthoring&) = delete;

    AuthoringTarget& Target() { return target_; }

private:
    // Declaration order matters: app_ is constructed from screen_ and files_, and target_ from
    // app_.
    platform::FixedScreen screen_;
    FolderPositionFiles files_;
    AuthoringApp app_;
    AuthoringTarget target_;
};

}  // namespace ludo
