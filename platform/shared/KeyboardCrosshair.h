#pragma once
// The plot's crosshair, with which points are entered from the keyboard: the
// arrow keys move it by a pixel (by ten with Shift), and Space or Return
// there does what a mouse button released at that pixel does. Each platform
// wires its keys, its drawing and its focus to this; where the crosshair is
// and what it says are the same everywhere.
#include <string>
#include <vector>

#include "PlotState.h"

// The keys the plot answers to, whatever the platform calls them: the
// crosshair's, and listening to the plot (PlotListening.h: A, + and -).
enum class CrosshairKey { Left, Right, Up, Down, Enter, Listen, Faster, Slower, Other };

class KeyboardCrosshair {
public:
    enum class Outcome {
        Ignored,  // not a key of the crosshair: the platform goes on with it
        Handled,  // its own key: it moved (or stayed at the edge it was pushed
                  // against), or a held Return repeated, which enters nothing
        Enter,    // a point is to be entered at (X, Y), as a mouse release there
    };

    // The plot is `width` x `height` pixels: the crosshair starts at its
    // centre pixel and is kept on it from then on.
    void Fit(int width, int height);

    int X() const { return x_; }
    int Y() const { return y_; }

    // What a key pressed on the plot does. A held key repeats a move; it
    // does not enter a point more than once.
    Outcome Press(CrosshairKey key, bool shift, bool repeated);

    // Where the crosshair is, in words for a screen reader: its pixel, the
    // point a release there would enter at the zoom of `state` (null while
    // the plot has not been painted) and, if that point would be refused, why.
    std::string Description(const PlotState* state) const;

    // The crosshair as drawn over the plot: arms of one colour on a halo of
    // the other, leaving the pixel itself to be seen. Rectangles in plot
    // pixels, within the plot, the halo's first.
    struct Mark {
        int x, y, width, height;
        bool halo;
    };
    std::vector<Mark> Marks() const;
    // The focus mark of a plot of `width` x `height` pixels, drawn over it
    // while it has the focus: a frame two pixels wide just inside its edge
    // (the plot reaches the window's). Not halo marks.
    static std::vector<Mark> FocusMarks(int width, int height);

    // The crosshair's colour and its halo's (0x00BBGGRR), and the focus
    // mark's, which is the crosshair's.
    static constexpr unsigned Colour = 0x00B45F1A;  // #1a5fb4
    static constexpr unsigned HaloColour = 0x00FFFFFF;

private:
    int width_ = 0;
    int height_ = 0;
    int x_ = 0;
    int y_ = 0;
};
