/*
 * Opens each face on first use, measures its line height per point, and from then on resizes that
 * one open font to whatever line height is asked for. A failed open is remembered, so later
 * requests return null without touching the file again.
 */
#include "platform/sdl/FontSet.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>

#include "platform/files/WholeFile.h"

namespace platform {

namespace {
// The size a face is first opened at, to learn its line height per point.
constexpr int MEASURING_POINTS = 64;
}  // namespace

FontSet::FontSet(std::filesystem::path folder, Log& log)
    : folder_(std::move(folder)), log_(log), initialised_(TTF_Init() == 0) {}

// Fonts must be closed before TTF_Quit shuts the library down.
FontSet::~FontSet() {
    for (Face& face : faces_)
        if (face.font) TTF_CloseFont(face.font);
    if (initialised_) TTF_Quit();
}

FontSet::Face& FontSet::Opened(bool bold) {
    Face& face = faces_[bold ? 1 : 0];
    if (face.tried) return face;
    face.tried = true;
    const std::filesystem::path file = folder_ / (bold ? BOLD_FILE : REGULAR_FILE);
    std::variant<FileStream, FileFault> stream = OpenFileStream(file);
    if (const auto* fault = std::get_if<FileFault>(&stream)) {
        log_.Write("Cannot open font " + file.string() + ": " + fault->Reason());
        return face;
    }
    // The font goes on reading its stream while it is open, and closes it.
    if (initialised_)
        face.font = TTF_OpenFontRW(std::get<FileStream>(stream).release(), 1, MEASURING_POINTS);
    if (!face.font) {
        log_.Write("Cannot open font " + file.string() + ": " + TTF_GetError());
        return face;
    }
    face.lineHeightPerPoint = static_cast<double>(TTF_FontHeight(face.font)) / MEASURING_POINTS;
    return face;
}

// Both calls for one face return the same font, so a later size replaces the earlier one. If 64
// points measure 75 pixels, a line height of 30 gives 30 / 1.171875 = 25.6, rounded to 26 points.
TTF_Font* FontSet::Sized(bool bold, int lineHeight) {
    Face& face = Opened(bold);
    if (!face.font) return nullptr;
    const int points =
        std::max(1, static_cast<int>(std::lround(lineHeight / face.lineHeightPerPoint)));
    if (TTF_SetFontSize(face.font, points) != 0) return nullptr;
    return face.font;
}

}  // namespace platform
