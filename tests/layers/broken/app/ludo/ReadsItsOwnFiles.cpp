// Never compiled: a program opens no file to read; the file layer does it for every program.
#include <fstream>

std::ifstream config("data/config.json");
TTF_Font* font = TTF_OpenFont("assets/fonts/DejaVuSans.ttf", 12);
