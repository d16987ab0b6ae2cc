// Never compiled: the file layer opens files through SDL's file functions, and sees no more of
// SDL than those.
#include <SDL_error.h>
#include <SDL_image.h>
#include <SDL_rwops.h>

SDL_RWops* stream = SDL_RWFromFile("data/config.json", "rb");
