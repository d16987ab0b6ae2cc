// Never compiled: one program does not reach into another's folder.
#include "app/headless/ScriptRunner.h"
#include "app/ludo/WindowGame.h"
