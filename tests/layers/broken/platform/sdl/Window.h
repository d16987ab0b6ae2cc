// Never compiled: the one folder that may include SDL.
#include <SDL.h>
#include <SDL_image.h>
