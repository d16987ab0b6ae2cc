#pragma once

#include <string>
#include <vector>

#include "tests/window/Subprocess.h"

struct _XDisplay;

namespace ludo::testsupport {

// A picture as rows of RGB bytes.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
};

// The X display of an Xvfb started for one test, stopped with it.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool Opened() const { return display_ != nullptr; }
    // ":N", for DISPLAY.
    const std::string& Name() const { return name_; }
    // The window's picture as the server holds it; empty when there is no such window.
    Picture Capture(unsigned long window) const;

private:
    Subprocess server_;
    std::string name_;
    _XDisplay* display_ = nullptr;
};

}  // namespace ludo::testsupport
