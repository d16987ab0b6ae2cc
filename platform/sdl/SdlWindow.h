#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/input/Input.h"
#include "platform/scene/View.h"
#include "platform/sdl/EventInput.h"
#include "platform/sdl/SceneDrawer.h"
#include "platform/sdl/TextureSizing.h"
#include "platform/services/Log.h"

struct SDL_Window;
struct SDL_Renderer;

namespace platform {

struct WindowOptions {
    std::string title = "Ludo";
    int width = 540;  // in points; on a high-density screen the drawing has more pixels
    int height = 960;
    bool fullscreen = false;
    // The renderer that draws on the CPU, for measuring what a frame costs there.
    bool softwareRenderer = false;
    // The frames come from the page the window is drawn in (the browser's animation frames),
    // not from the window's own loop: the log line that names the renderer names no pace.
    bool pacedByPage = false;
};

// What the events of one poll asked of the loop.
struct WindowEvents {
    bool quit = false;
    bool resized = false;  // the drawing's size in pixels is not what it was
    bool hidden = false;   // the window was hidden, even if shown again since
    WindowEvents& operator|=(const WindowEvents& other) {
        quit |= other.quit;
        resized |= other.resized;
        hidden |= other.hidden;
        return *this;
    }
};

// The game's window: resizable, high-density aware, with a renderer that waits for the
// display's refresh where it can (accelerated with vsync, else the software one) and the
// scene drawer on it; once open it logs which renderer draws, and how the frames are paced.
// Its events become the game's input.
class SdlWindow {
public:
    // Error() says what failed when the window or its renderer could not be made.
    SdlWindow(const WindowOptions& options, std::filesystem::path assetRoot, Log& log);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    const std::string& Error() const { return error_; }

    // The window's drawer; there is one when Error() is empty.
    SceneDrawer& Drawer() { return *drawer_; }
    SDL_Window* Window() const { return window_; }
    SDL_Renderer* Renderer() const { return renderer_; }
    // The size the drawing has, in pixels.
    PixelSize OutputSize() const;
    WindowGeometry Geometry() const;
    // Whether presenting waits for the display's refresh.
    bool Vsync() const { return vsync_; }
    // The display's refresh rate in frames per second (60 when it does not say).
    int RefreshRate() const;
    // False while minimised or hidden: then nothing is drawn and no game time passes.
    bool Visible() const { return visible_; }

    // Hands every pending event to TranslateEvent.
    WindowEvents PollEvents(Input& input, const View& view);
    // Sleeps until an event comes, then as PollEvents.
    WindowEvents WaitEvents(Input& input, const View& view);

private:
    std::string RendererLine(const char* name, bool pacedByPage) const;
    WindowEvents Handle(const union SDL_Event& event, Input& input, const View& view);

    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneDrawer> drawer_;
    std::string error_;
    bool vsync_ = false;
    bool visible_ = true;
    PixelSize lastOutput_;
};

}  // namespace platform
