/*
 * Keeps the drawn pixels in a vector, row after row, beside the brush colour and pen position that
 * successive drawing calls share, so a picture can be read back.
 */
#pragma once
// A plot surface in memory: exactly the pixels the drawing operations set.
#include <vector>

#include "PlotSurface.h"

class MemorySurface : public PlotSurface {
public:
    MemorySurface(int width, int height, TColor background = clBlack);

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void SetBrushColor(TColor color) override { brush_ = color; }
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void SetPixel(int x, int y, TColor color) override;

    // Unlike SetPixel this does not check its position: x must be in 0..Width()-1 and y in
    // 0..Height()-1.
    TColor Pixel(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    const std::vector<TColor>& Pixels() const { return pixels_; }
    // Colours may be changed through this, but the size must stay width_ * height_, which the
    // indexing relies on.
    std::vector<TColor>& Pixels() { return pixels_; }

private:
    int width_;
    int height_;
    TColor brush_ = clWhite;
    int penX_ = 0;
    int penY_ = 0;
    std::vector<TColor> pixels_;
};
