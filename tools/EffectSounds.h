#pragma once

#include <vector>

#include "tools/GeneratedFiles.h"

namespace ludo {

// The eight sound effects, for assets/sounds/, named as the operations that play them:
// "sounds/PieceMove.wav" and so on.
std::vector<GeneratedFile> EffectSoundFiles();

}  // namespace ludo
