#pragma once
// Device pixels of the window's client area on screens of 100, 125, 150,
// 175 and 200 %, and the window's pixel each belongs to: the pixel its
// centre falls in, a centre on the edge between two given to the later one.
// Worked out by hand from where each pixel begins (p times the scale); the
// comments name the rules a case tells apart from this one: the device
// pixel's start rounded down, the start rounded to the nearest pixel, or an
// edge's centre given to the earlier pixel. Every case lies on the plot
// (from the window's pixel 4 across and 1 down) on both axes.
// Mapping.h before any windows.h, whose RGB macro would rename its RGB.
#include "Mapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Unit1.h"

struct DevicePixelCase {
    double scale;
    long device;  // a device pixel of the window's client area, across and down
    int pixel;    // the window's pixel it belongs to
};

inline const std::vector<DevicePixelCase>& DevicePixelCases()
{
    static const std::vector<DevicePixelCase> cases = {
        {1, 57, 57},
        // 125 %: pixels begin at 8.75, 10, 11.25, 12.5, 13.75, 15, 16.25.
        {1.25, 11, 9},   // centre 11.5 (start rounded down: 8)
        {1.25, 12, 10},  // centre 12.5 on the edge (rounded down, or the earlier pixel: 9)
        {1.25, 13, 10},
        {1.25, 16, 13},  // centre 16.5 (rounded down: 12)
        // 150 %: pixels begin at 196.5, 198, 199.5, 201, 202.5.
        {1.5, 198, 132},
        {1.5, 199, 133},  // centre 199.5 on the edge (rounded down, or the earlier pixel: 132)
        {1.5, 200, 133},
        {1.5, 201, 134},
        {1.5, 202, 135},  // centre 202.5 on the edge (rounded down, or the earlier pixel: 134)
        // 175 %: pixels begin at 7, 8.75, 10.5, 12.25, 14, 15.75.
        {1.75, 8, 4},   // centre 8.5 (rounded to the nearest: 5)
        {1.75, 10, 6},  // centre 10.5 on the edge (rounded down, or the earlier pixel: 5)
        {1.75, 12, 7},  // centre 12.5 (rounded down: 6)
        {1.75, 15, 8},  // centre 15.5 (rounded to the nearest: 9)
        // 200 %: two device pixels to a pixel, never an edge at a centre.
        {2, 20, 10},
        {2, 21, 10},  // (rounded to the nearest: 11)
        {2, 22, 11},
        {2, 399, 199},  // (rounded to the nearest: 200)
    };
    return cases;
}

// Those of one scale (none for a scale the table does not hold).
inline std::vector<DevicePixelCase> DevicePixelCasesAt(double scale)
{
    std::vector<DevicePixelCase> at;
    for (const DevicePixelCase& c : DevicePixelCases())
        if (std::abs(c.scale - scale) < 1e-6)
            at.push_back(c);
    return at;
}

// Whether the window has one point, that of the window's pixel (pixel,
// pixel): the case's on both axes.
inline ::testing::AssertionResult OnePointAtThePixelOf(const TForm1& form, const DevicePixelCase& c)
{
    if (Plot.PointCount != 1)
        return ::testing::AssertionFailure() << Plot.PointCount << " points";
    const WorldPos expected = ScreenToWorld(Plot, c.pixel - form.PaintBox1->Left(), c.pixel - form.PaintBox1->Top());
    if (Plot.PointX[0] != expected.x || Plot.PointY[0] != expected.y)
        return ::testing::AssertionFailure() << "the point " << Plot.PointX[0] << ", " << Plot.PointY[0] << ", not "
                                             << expected.x << ", " << expected.y << " (the pixel " << c.pixel << ")";
    return ::testing::AssertionSuccess();
}

// Five rows of the screen at 150 %, two of them on an edge, each in a
// column of its own (the device columns 300, 303, ... 312: the pixels 200,
// 202, ... 208), and the point each enters, as the lists show it.
struct ScreenRowCase {
    long column, row;
    const char* x;
    const char* y;
};
inline const std::vector<ScreenRowCase>& RowsAtOneHundredFiftyPercent()
{
    static const std::vector<ScreenRowCase> rows = {
        {300, 198, "1.15", "4.15"}, {303, 199, "1.35", "4.05"}, {306, 200, "1.55", "4.05"},
        {309, 201, "1.75", "3.95"}, {312, 202, "1.95", "3.85"},
    };
    return rows;
}
