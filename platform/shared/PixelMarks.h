#pragma once
// Where the pixels of a picture go on a screen with a fractional number of
// device pixels per pixel (a scale of 1.5, say).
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
