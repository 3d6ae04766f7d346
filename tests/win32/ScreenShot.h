#pragma once
// What the screen shows of a window: the pixels of its client area read
// back from the screen, as TColor (0x00BBGGRR), to see what is drawn over
// the controls' own pictures (the crosshair, the focus rings, the lists'
// selection).
#include <windows.h>

#include "DrivenWindow.h"

struct ScreenShot {
    int width = 0, height = 0;
    Picture pixels;
    TColor At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

ScreenShot ShotOf(HWND hwnd);
