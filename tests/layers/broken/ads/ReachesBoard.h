// Never compiled: ads/ sits beside board/, not above it.
#include "board/GameDice.h"
#include "core/InterstitialAds.h"
