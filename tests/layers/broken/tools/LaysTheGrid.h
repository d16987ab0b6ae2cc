// Never compiled: the generator may read the board's measures, not build scene objects.
#include "board/BoardShape.h"
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
