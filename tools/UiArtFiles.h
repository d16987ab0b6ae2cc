#pragma once

#include <vector>

#include "tools/GeneratedFiles.h"

namespace ludo {

// Every picture of the screens, for assets/ui/: "<name>_bright.svg" and "<name>_dark.svg"
// where the look follows the theme, "<name>.svg" where one picture serves both.
std::vector<GeneratedFile> UiArtFiles();

}  // namespace ludo
