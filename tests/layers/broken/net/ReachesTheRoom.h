// Never compiled: the game's client sees the protocol, never the server's rooms, and nothing of the
// screens.
#include "server/room/Room.h"
#include "ui/GameUI.h"
