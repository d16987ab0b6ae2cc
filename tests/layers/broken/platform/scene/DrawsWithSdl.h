// Never compiled: SDL outside platform/sdl/ must be refused.
#include <SDL.h>
