/*
 * Starts an Xvfb server, connects to it as an X client and copies windows out of it as RGB bytes.
 * The display's name exists only once the server has reported its number, so the constructor reads
 * that first and connects after; if either step fails, there is no connection and captures come
 * back empty.
 */
#include "tests/window/VirtualDisplay.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>

namespace ludo::testsupport {

namespace {
constexpr double START_SECONDS = 20.0;
}  // namespace

VirtualDisplay::VirtualDisplay()
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0", "1080x1920x24", "-nolisten", "tcp"}) {
    // With `-displayfd 1` the server picks a free display number and prints it on standard output
    // once it is ready: "99" becomes ":99".
    if (const auto number = server_.ReadLine(START_SECONDS)) name_ = ":" + *number;
    if (!name_.empty()) display_ = XOpenDisplay(name_.c_str());
}

VirtualDisplay::~VirtualDisplay() {
    // The connection is closed while the server still runs, because Xlib by default ends the whole
    // process when a connection breaks.
    if (display_) XCloseDisplay(display_);
    server_.Signal(SIGTERM);
    server_.Wait();
}

Picture VirtualDisplay::Capture(unsigned long window) const {
    Picture picture;
    XWindowAttributes attributes{};
    if (!display_ || !XGetWindowAttributes(display_, window, &attributes)) return picture;
    XImage* image = XGetImage(display_, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image) return picture;
    picture.width = attributes.width;
    picture.height = attributes.height;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            // The shifts fit a layout with red in the third byte: 0x3366CC gives 0x33, 0x66 and
            // 0xCC.
            const unsigned long pixel = XGetPixel(image, x, y);
            picture.rgb.push_back(static_cast<unsigned char>((pixel & image->red_mask) >> 16));
            picture.rgb.push_back(static_cast<unsigned char>((pixel & image->green_mask) >> 8));
            picture.rgb.push_back(static_cast<unsigned char>(pixel & image->blue_mask));
        }
    XDestroyImage(image);
    return picture;
}

}  // namespace ludo::testsupport
