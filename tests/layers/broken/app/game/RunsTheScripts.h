// Never compiled: the game's library is what the script driver stands on, not the other way.
#include "app/game/GameApp.h"
#include "app/headless/ScriptedGame.h"
#include "app/scene/GameScene.h"
