#pragma once
// Where the pixels of a picture go on a screen with a fractional number of
// device pixels per pixel (a scale of 1.5, say), and which pixel a device
// pixel the mouse is on belongs to.
//
// Widened by nearest neighbour, a picture at such a scale shows some of its
// pixels two device pixels wide and others one: its lines come out of two
// widths and its dots of two sizes. Here every pixel is a mark of one size
// instead, the scale rounded up, placed where the pixel's centre falls and
// kept within the device pixels the picture covers: no gap opens in a line,
// and a line or a dot has the same size wherever it is, at the edges too.
// At a whole scale the marks tile the picture exactly: nearest neighbour.
//
// Along one axis: a picture of count pixels whose first edge falls at device
// position origin (a fraction where the picture's place times the scale is
// one). It covers the device pixels from First() to End(), as a window system
// clips it; Start gives a mark's place counted from First().
class PixelMarks {
public:
    PixelMarks(double scale, double origin, int count);

    // Whether the scale is a whole number: the marks are then exactly the
    // device pixels each pixel covers.
    bool Whole() const { return scale_ == size_; }
    // Device pixels on each side of every mark.
    int Size() const { return size_; }
    // The first device pixel of the mark of picture pixel x, from First().
    int Start(int x) const;
    // The device pixels the picture covers.
    long First() const { return first_; }
    long End() const { return end_; }
    int Extent() const { return static_cast<int>(end_ - first_); }

private:
    double scale_;
    double origin_;
    int size_;
    long first_;
    long end_;
};

// The pixel of the window a device pixel belongs to, the one rule of every
// platform for where a mouse event is: pixel p spans the device positions
// from p * scale up to (p + 1) * scale, that end excluded, and the device
// pixel belongs to the pixel its centre (device + 1/2) falls in. A centre
// on the edge between two pixels (at 150 %, every third device pixel)
// belongs to the later pixel, the one that begins there, as does the device
// pixel there when both are drawn (the later mark covers the earlier). Both
// are counted from the same corner: the window's client area (the page's:
// the plot's canvas). A scale within a millionth of a whole number is that
// number, as for the marks.
int PixelOfDevicePixel(long device, double scale);

// The device pixel a position given in device pixels holds, where a window
// system hands the position over in floating point (a position in pixels
// times the scale, or a fraction of its own): the pixel it falls in, a
// position within 1/1024 of a device pixel's start counted as that start.
long DevicePixelAt(double position);
