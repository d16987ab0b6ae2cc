// Never compiled: every arrow here points down, so nothing is refused.
#include "core/GameLogic.h"
#include "platform/scene/Scene.h"
