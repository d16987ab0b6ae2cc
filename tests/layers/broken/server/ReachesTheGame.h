// Never compiled: the match server may use the command line every program shares, never
// the game.
#include "app/cli/Program.h"
#include "app/game/GameApp.h"
