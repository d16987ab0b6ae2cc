/*
 * Gives the screen's size through an interface, with one implementation whose size is set at
 * construction and stays the same.
 */
#pragma once

namespace platform {

// The screen's size in pixels.
class Screen {
public:
    virtual ~Screen() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
};

class FixedScreen final : public Screen {
public:
    FixedScreen(int width, int height) : width_(width), height_(height) {}
    int Width() const override { return width_; }
    int Height() const override { return height_; }

private:
    int width_;
    int height_;
};

}  // namespace platform
