/*
 * Draws into a row-major pixel array. Rectangle and LineTo write through SetPixel, whose bounds
 * check clips them, and a line starts where the last MoveTo or LineTo left the pen.
 */
#include "MemorySurface.h"

#include <cstdlib>
#include <utility>

MemorySurface::MemorySurface(int width, int height, TColor background)
    : width_(width), height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), background)
{
}

void MemorySurface::SetPixel(int x, int y, TColor color)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    pixels_[static_cast<std::size_t>(y) * width_ + x] = color;
}

void MemorySurface::Rectangle(int x1, int y1, int x2, int y2)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    // The larger corner is exclusive, so equal coordinates enclose no pixels.
    if (x2 - x1 < 1 || y2 - y1 < 1)
        return;
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x) {
            // An area one or two pixels wide or high is all outline, with no brush colour.
            const bool edge = x == x1 || x == x2 - 1 || y == y1 || y == y2 - 1;
            SetPixel(x, y, edge ? clBlack : brush_);
        }
}

void MemorySurface::MoveTo(int x, int y)
{
    penX_ = x;
    penY_ = y;
}

void MemorySurface::LineTo(int x, int y)
{
    // Bresenham from the current position; the end point is not drawn.
    int cx = penX_;
    int cy = penY_;
    const int dx = std::abs(x - cx);
    const int dy = -std::abs(y - cy);
    const int sx = cx < x ? 1 : -1;
    const int sy = cy < y ? 1 : -1;
    int err = dx + dy;
    // From (0, 0) to (3, 1), dx = 3, dy = -1 and err starts at 2; the loop sets (0, 0), (1, 0) and
    // (2, 1), then stops. A line of no length sets nothing.
    while (cx != x || cy != y) {
        SetPixel(cx, cy, clBlack);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            cx += sx;
        }
        if (e2 <= dx) {
            err += dx;
            cy += sy;
        }
    }
    MoveTo(x, y);
}
