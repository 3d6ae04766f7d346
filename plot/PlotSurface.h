#pragma once
// The few drawing operations the plot needs. Coordinates are pixels relative
// to the surface's top-left corner, y downward; colours are 0x00BBGGRR.
#include <cstdint>
#include <string>

struct PlotState;
struct CurveTrace;

using TColor = std::uint32_t;

constexpr TColor clBlack = 0x00000000;
constexpr TColor clWhite = 0x00FFFFFF;

class PlotSurface {
public:
    virtual ~PlotSurface() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Fill colour for Rectangle.
    virtual void SetBrushColor(TColor color) = 0;
    // Fills columns X1..X2-1, rows Y1..Y2-1 with the brush and outlines that
    // area with the pen (black, one pixel).
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void MoveTo(int x, int y) = 0;
    // A pen line from the current position to (x, y), the end point not drawn;
    // (x, y) becomes the current position.
    virtual void LineTo(int x, int y) = 0;
    // One pixel; positions outside the surface are ignored.
    virtual void SetPixel(int x, int y, TColor color) = 0;

    // What the surface shows, in words, for those who cannot see it: the
    // empty plot has just been painted, or a curve drawn over what was
    // there (PlotDescription.h), with the pixels it lit (CurveTrace.h), to
    // be heard. A surface that is never read aloud ignores them.
    virtual void NoteEmptyPlot() {}
    virtual void NoteCurve(const std::string& curve, const CurveTrace& trace)
    {
        static_cast<void>(curve);
        static_cast<void>(trace);
    }
    // A curve of a picture described as a whole (the lesson's plots: the
    // words of the picture are its own), kept to be heard until the picture
    // is described anew; never told on its own.
    virtual void NotePictureCurve(const std::string& curve, const CurveTrace& trace)
    {
        static_cast<void>(curve);
        static_cast<void>(trace);
    }

    // The state the plot is drawn with, given before the empty plot is
    // painted and before every sweep. A surface that tells places of the
    // plot in world coordinates (the keyboard's crosshair) may keep a
    // reference to it: it is the window's own, which lives as long as its
    // plot, and the zoom is read from it when it is needed, never a stale copy.
    virtual void NoteState(const PlotState& state) { static_cast<void>(state); }
};
