// The plot as the in-memory surface draws it, for the end-to-end test to
// hold the screen against. The surface starts black; each operation draws on
// it in turn, then it is written as a binary PPM.
//
//   e2e_plot_reference OUT.ppm OPERATION...
//     paint                            the empty plot
//     preset:ZOOM:R:G:B                the sine, swept at ZOOM in R, G, B
//     lagrange:ZOOM:R:G:B:MODE:X,Y...  points entered at surface pixels (X, Y)
//                                      at ZOOM, then the polynomial swept at
//                                      ZOOM; MODE is "preset" or "points"
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "FloatEnv.h"
#include "MemorySurface.h"
#include "Plotting.h"
#include "PointEntry.h"

namespace {

constexpr int W = 369;
constexpr int H = 345;

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, separator))
        parts.push_back(part);
    return parts;
}

int Number(const std::string& text)
{
    std::size_t used = 0;
    const int value = std::stoi(text, &used);
    if (used != text.size())
        throw std::invalid_argument("not a number: " + text);
    return value;
}

PlotState State(const std::vector<std::string>& parts)
{
    PlotState state;
    InitPlotState(state, W, H);
    state.Zoom = Number(parts.at(1));
    state.Red = Number(parts.at(2));
    state.Green = Number(parts.at(3));
    state.Blue = Number(parts.at(4));
    return state;
}

void Draw(MemorySurface& surface, const std::string& operation)
{
    const std::vector<std::string> parts = Split(operation, ':');
    if (parts.empty())
        throw std::invalid_argument("an empty operation");
    if (parts[0] == "paint" && parts.size() == 1) {
        PlotState state;
        InitPlotState(state, W, H);
        PaintPlotSurface(surface, state);
    } else if (parts[0] == "preset" && parts.size() == 5) {
        SweepCurve(surface, State(parts), Curve::Preset);
    } else if (parts[0] == "lagrange" && parts.size() >= 7 && parts.size() - 6 <= PointCapacity) {
        PlotState state = State(parts);
        if (parts[5] != "preset" && parts[5] != "points")
            throw std::invalid_argument("the mode is preset or points: " + parts[5]);
        state.PresetMode = parts[5] == "preset";
        for (std::size_t i = 6; i < parts.size(); ++i) {
            const std::vector<std::string> pixel = Split(parts[i], ',');
            if (pixel.size() != 2)
                throw std::invalid_argument("a point is X,Y: " + parts[i]);
            ReleaseAt(state, Number(pixel[0]), Number(pixel[1]));
        }
        SweepCurve(surface, state, Curve::Lagrange);
    } else {
        throw std::invalid_argument("unknown operation: " + operation);
    }
}

void WritePpm(const MemorySurface& surface, const std::string& path)
{
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << W << ' ' << H << "\n255\n";
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const TColor color = surface.Pixel(x, y);  // 0x00BBGGRR
            out.put(static_cast<char>(color & 0xFF));
            out.put(static_cast<char>((color >> 8) & 0xFF));
            out.put(static_cast<char>((color >> 16) & 0xFF));
        }
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::cerr << "usage: e2e_plot_reference OUT.ppm OPERATION...\n";
        return 2;
    }
    SetFloatEnvironment();
    try {
        MemorySurface surface(W, H, clBlack);
        for (int i = 2; i < argc; ++i)
            Draw(surface, argv[i]);
        WritePpm(surface, argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "e2e_plot_reference: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
