#pragma once

namespace platform {

// The screen's size in pixels, and how many of its pixels make a point (a density-independent
// pixel, the unit a finger's size is given in).
class Screen {
public:
    virtual ~Screen() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual float PixelsPerPoint() const { return 1.0f; }
};

class FixedScreen final : public Screen {
public:
    FixedScreen(int width, int height, float pixelsPerPoint = 1.0f)
        : width_(width), height_(height), pixelsPerPoint_(pixelsPerPoint) {}
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    float PixelsPerPoint() const override { return pixelsPerPoint_; }

private:
    int width_;
    int height_;
    float pixelsPerPoint_;
};

}  // namespace platform
