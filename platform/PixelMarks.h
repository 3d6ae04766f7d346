#pragma once
// Where the pixels of a picture go on a screen with a fractional number of
// device pixels per pixel (a scale of 1.5, say).
//
// Widened by nearest neighbour, a picture at such a scale shows some of its
// pixels two device pixels wide and others one: its lines come out of two
// widths and its dots of two sizes. Here every pixel is a mark of one size
// instead, the scale rounded up, placed where the pixel's centre falls: no
// gap opens in a line, and a line or a dot keeps its size wherever it is.
// At a whole scale the marks tile the picture exactly: nearest neighbour.
class PixelMarks {
public:
    explicit PixelMarks(double scale);

    // Whether the scale is a whole number: the marks are then exactly the
    // device pixels each pixel covers.
    bool Whole() const { return scale_ == size_; }
    // Device pixels on each side of every mark.
    int Size() const { return size_; }
    // The first device pixel of the mark of picture pixel x (or y).
    int Start(int x) const;
    // Device pixels that the marks of a picture of this many pixels take.
    int Extent(int pixels) const { return pixels <= 0 ? 0 : Start(pixels - 1) + size_; }

private:
    double scale_;
    int size_;
};
