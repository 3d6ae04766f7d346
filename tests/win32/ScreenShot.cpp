/*
 * Copies a window's client area into a 32-bit bitmap whose memory can be read directly, then
 * converts each pixel to TColor.
 */
#include "ScreenShot.h"

#include <cstdint>

ScreenShot ShotOf(HWND hwnd)
{
    RECT area;
    GetClientRect(hwnd, &area);
    // A client rectangle starts at (0, 0), so right and bottom are its width and height.
    ScreenShot shot{area.right, area.bottom, {}};
    HDC screen = GetDC(hwnd);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = shot.width;
    info.bmiHeader.biHeight = -shot.height;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ before = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, shot.width, shot.height, screen, 0, 0, SRCCOPY);
    // GDI may batch drawing calls; the copy must be finished before bits is read.
    GdiFlush();
    // The DIB's 0x00RRGGBB, turned round.
    const auto* dib = static_cast<const std::uint32_t*>(bits);
    // Rows of 32-bit pixels have no padding, so one index runs through them all.
    for (int i = 0; i < shot.width * shot.height; ++i) {
        const std::uint32_t p = dib[i];
        // Red and blue change places: 0x00112233 becomes 0x00332211.
        shot.pixels.push_back(((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF));
    }
    // A bitmap still selected into a device context cannot be deleted.
    SelectObject(memory, before);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(hwnd, screen);
    return shot;
}
