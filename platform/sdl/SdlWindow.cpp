#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

namespace platform {

namespace {
constexpr int FALLBACK_REFRESH_RATE = 60;
}  // namespace

SdlWindow::SdlWindow(const WindowOptions& options, std::filesystem::path assetRoot, Log& log) {
    // A touch is a finger event only and a click a mouse event only, so no tap arrives twice;
    // the Android back key comes to the game instead of closing it.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error_ = std::string("cannot start the video system: ") + SDL_GetError();
        return;
    }
    videoStarted_ = true;
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!window_) {
        error_ = "cannot open a " + std::to_string(options.width) + "x" +
                 std::to_string(options.height) + " window: " + SDL_GetError();
        return;
    }
    if (!options.softwareRenderer)
        renderer_ =
            SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) {
        // Drawn on the CPU into the window's own framebuffer: without this SDL backs the
        // framebuffer with an accelerated renderer, which without a GPU is GL drawn on the CPU
        // again, several times the cost.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        error_ = std::string("cannot draw in the window: ") + SDL_GetError();
        return;
    }
    SDL_RendererInfo info{};
    const bool described = SDL_GetRendererInfo(renderer_, &info) == 0;
    if (described) {
        vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        // The software renderer cannot wait for the display: SDL stands in with a sleep to
        // whole milliseconds, 16 of them, which runs the game at 62.5 frames a second beside
        // the frame pacer. Without it the pacer alone keeps 60.
        if (vsync_ && (info.flags & SDL_RENDERER_SOFTWARE) != 0 &&
            SDL_RenderSetVSync(renderer_, 0) == 0)
            vsync_ = false;
    }
    drawer_ = std::make_unique<SceneDrawer>(renderer_, std::move(assetRoot), log);
    lastOutput_ = OutputSize();
    if (described) log.Write(RendererLine(info.name, options.pacedByPage));
}

std::string SdlWindow::RendererLine(const char* name, bool pacedByPage) const {
    std::string line = std::string("Drawing with the ") + name + " renderer";
    if (pacedByPage) return line;
    return line + ", " +
           (vsync_ ? "paced by vsync at " + std::to_string(RefreshRate()) + " Hz"
                   : "paced at 60 frames a second");
}

SdlWindow::~SdlWindow() {
    drawer_.reset();  // its textures belong to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

PixelSize SdlWindow::OutputSize() const {
    PixelSize size;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &size.width, &size.height);
    return size;
}

WindowGeometry SdlWindow::Geometry() const {
    WindowGeometry geometry;
    if (window_) SDL_GetWindowSize(window_, &geometry.pointsWide, &geometry.pointsHigh);
    const PixelSize output = OutputSize();
    geometry.pixelsWide = output.width;
    geometry.pixelsHigh = output.height;
    return geometry;
}

int SdlWindow::RefreshRate() const {
    SDL_DisplayMode mode{};
    const int display = window_ ? SDL_GetWindowDisplayIndex(window_) : -1;
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return FALLBACK_REFRESH_RATE;
}

WindowEvents SdlWindow::PollEvents(Input& input, const View& view) {
    WindowEvents events;
    SDL_Event event;
    while (SDL_PollEvent(&event)) events |= Handle(event, input, view);
    return events;
}

WindowEvents SdlWindow::WaitEvents(Input& input, const View& view) {
    SDL_Event event;
    if (!SDL_WaitEvent(&event)) return {};
    WindowEvents events = Handle(event, input, view);
    events |= PollEvents(input, view);
    return events;
}

WindowEvents SdlWindow::Handle(const SDL_Event& event, Input& input, const View& view) {
    WindowEvents events;
    switch (TranslateEvent(event, input, view, Geometry())) {
        case WindowChange::Quit: events.quit = true; break;
        case WindowChange::Hidden:
            visible_ = false;
            events.hidden = true;
            break;
        case WindowChange::Shown: visible_ = true; break;
        case WindowChange::None: break;
    }
    // Any window event may come with a new drawing size (a resize, a rotation, another
    // display's density); only a real change counts. Any may also have cost the window its
    // pixels (uncovered, shown again), so the next frame draws them all.
    if (event.type == SDL_WINDOWEVENT) {
        drawer_->RedrawWhole();
        const PixelSize output = OutputSize();
        if (!(output == lastOutput_)) {
            lastOutput_ = output;
            events.resized = true;
        }
    }
    return events;
}

}  // namespace platform
