// The plot's picture for the drivers whose window system has no image
// writer of its own (Windows', the in-memory one): the canvas's pixels
// written by PngFile.cpp.
#include <cstdint>
#include <vector>

#include "PngFile.h"
#include "ReplayDriver.h"

bool SavePicture(const TForm1& form, const std::string& path, std::string& reason)
{
    const TCanvas& canvas = *form.PaintBox1->Canvas();
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(canvas.Width()) * canvas.Height());
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) {
            const TColor c = canvas.Pixel(x, y);  // 0x00BBGGRR
            pixels.push_back(((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF));
        }
    return WritePng(path, canvas.Width(), canvas.Height(), pixels, reason);
}
