#pragma once
// A PNG file of 8-bit RGB pixels, for the drivers whose window system has no
// image writer of its own. Plain C++: the pixels stored without compression.
#include <cstdint>
#include <string>
#include <vector>

// pixels: width * height values 0x00RRGGBB, row by row from the top. False,
// with the reason, if the file cannot be written whole.
bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint32_t>& pixels,
              std::string& reason);
