#pragma once

#include <optional>
#include <string>

#include "app/game/LudoOptions.h"

namespace ludo {

// Why options of `ludo` that name files, folders or a window have no meaning in the page
// (whose files are the site's own, and whose canvas the page lays out), or nothing.
std::optional<std::string> NotForThePage(const LudoOptions& options);

}  // namespace ludo
