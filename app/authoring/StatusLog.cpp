/*
 * Passes each written line to the wrapped log first, then shows it on the label if that has text.
 */
#include "app/authoring/StatusLog.h"

#include "platform/scene/SceneObject.h"

namespace ludo {

void StatusLog::Write(std::string_view line) {
    log_.Write(line);
    Show(line);
}

void StatusLog::Show(std::string_view line) {
    if (platform::SceneObject* shown = label.Get(); shown != nullptr && shown->text)
        shown->text->text = line;
}

}  // namespace ludo
