#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/window/Subprocess.h"
#include "tests/window/VirtualDisplay.h"

namespace ludo::testsupport {

// How the window tests drive a game in a window and look at it.

inline constexpr double PATIENCE_SECONDS = 20.0;

struct Area {
    int x, y, width, height;
};

// The mean difference of two pictures over an area, 0 to 255 per channel.
inline double MeanDifference(const Picture& a, const Picture& b, Area area) {
    double sum = 0.0;
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x)
            for (int c = 0; c < 3; ++c) {
                const std::size_t i = (static_cast<std::size_t>(y) * a.width + x) * 3 + c;
                sum += std::abs(int(a.rgb[i]) - int(b.rgb[i]));
            }
    return sum / (3.0 * area.width * area.height);
}

inline Picture LoadPng(const std::filesystem::path& file) {
    Picture picture;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return picture;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    if (!rgb) return picture;
    picture.width = rgb->w;
    picture.height = rgb->h;
    for (int y = 0; y < rgb->h; ++y) {
        const auto* row = static_cast<const unsigned char*>(rgb->pixels) + y * rgb->pitch;
        picture.rgb.insert(picture.rgb.end(), row, row + 3 * rgb->w);
    }
    SDL_FreeSurface(rgb);
    return picture;
}

// xdotool's answer, or its exit status when it printed nothing.
inline std::string XdoTool(const std::string& display, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    Subprocess tool(std::move(arguments), {"DISPLAY=" + display});
    const std::optional<std::string> line = tool.ReadLine(PATIENCE_SECONDS);
    const int status = tool.Wait();
    return line ? *line : "exit " + std::to_string(status);
}

// Captures the window until `shows` holds for the picture, for at most PATIENCE_SECONDS: the
// last picture taken.
template <class Predicate>
Picture CaptureWhen(const VirtualDisplay& display, unsigned long window, Predicate shows) {
    const auto until =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(PATIENCE_SECONDS);
    Picture picture = display.Capture(window);
    while (!shows(picture) && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        picture = display.Capture(window);
    }
    return picture;
}

}  // namespace ludo::testsupport
