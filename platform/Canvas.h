#pragma once
// The drawing surface of a paint box. Its pixels are kept: what is drawn
// stays until it is drawn over, whatever happens to the window meanwhile.
// The pixels are set by the in-memory surface's own operations, so the
// canvas shows exactly the pixels that surface computes.
#include <functional>

#include "MemorySurface.h"
#include "PlotSurface.h"

class TCanvas final : public PlotSurface {
public:
    // changed is called after every drawing operation.
    TCanvas(int width, int height, std::function<void()> changed);

    int Width() const override { return surface_.Width(); }
    int Height() const override { return surface_.Height(); }
    void SetBrushColor(TColor color) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void SetPixel(int x, int y, TColor color) override;

    // The colour at (x, y); InvalidColor outside the surface.
    static constexpr TColor InvalidColor = 0xFFFFFFFF;
    TColor Pixel(int x, int y) const;

    // A new blank surface of the given size (its control was resized).
    void Resize(int width, int height);

private:
    MemorySurface surface_;
    std::function<void()> changed_;
};
