// Never compiled: the layer check must refuse the file stream, the board and the backend.
#include <fstream>
#include <vector>

#include "board/GamePiece.h"
#include "platform/headless/MemoryLog.h"
#include "platform/scene/Math.h"
