#pragma once

#include <filesystem>

#include "platform/services/Log.h"

typedef struct _TTF_Font TTF_Font;

namespace platform {

// The regular and the bold face of the game's font, opened from a folder the first time they
// are needed and sized by the line height a text wants.
class FontSet {
public:
    static constexpr const char* REGULAR_FILE = "DejaVuSans.ttf";
    static constexpr const char* BOLD_FILE = "DejaVuSans-Bold.ttf";

    FontSet(std::filesystem::path folder, Log& log);
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // The face at the point size whose line height comes nearest `lineHeight` pixels (read
    // the exact one with TTF_FontHeight). Null when its file cannot be opened, which is
    // logged once.
    TTF_Font* Sized(bool bold, int lineHeight);

private:
    struct Face {
        TTF_Font* font = nullptr;
        bool tried = false;
        double lineHeightPerPoint = 1.0;
    };
    Face& Opened(bool bold);

    std::filesystem::path folder_;
    Log& log_;
    bool initialised_ = false;
    Face faces_[2];
};

}  // namespace platform
