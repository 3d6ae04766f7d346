#pragma once
// What the window must show after each of the user's actions, worked out
// from the actions alone as the handlers are meant to work, for the random
// use to hold the real window against.
#include <QImage>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Curves.h"
#include "Mapping.h"
#include "MemorySurface.h"
#include "PlotState.h"

class TEdit;

// The maths errors a command or a release may end with, as the error box
// shows them.
extern const char* const MathsErrors[4];

// What must hold after one action, beyond what always holds.
struct Expectation {
    std::vector<std::string> errors;       // exactly these, in this order
    bool sweep = false;                    // a sweep ran: it may end in one of the maths errors
    std::int32_t zoom = 0;                 // Plot.Zoom afterwards
    std::array<std::int32_t, 3> colour{};  // Red, Green and Blue afterwards ...
    bool randomColour = false;             // ... or each one that Random(255) gives
    std::optional<QImage> picture;         // the canvas afterwards, when nothing may be drawn
    // The canvas before the sweep and the curve swept: afterwards the canvas
    // holds what the sweep, written out plainly where that is quick enough,
    // draws on such a surface with the state it left.
    std::optional<MemorySurface> sweptOnto;
    Curve curve = Curve::Preset;
    bool emptyPlot = false;        // the canvas afterwards is the empty plot
    const TEdit* field = nullptr;  // a field whose text is known afterwards ...
    std::string fieldText;         // ... and that text
};

// The window's points, mode and degree field as the actions so far leave them.
class ExpectedWindow {
public:
    // A release at surface pixel (atX, atY), at the plot's zoom.
    void Release(const PlotState& plot, int atX, int atY, Expectation& expected);
    // "Disegna" with these texts in the zoom and colour fields.
    void Disegna(const std::string& zoom, const std::array<std::string, 3>& colours, Expectation& expected);
    // "Approssima" with this text in the zoom field.
    void Approssima(const std::string& zoom, Expectation& expected);
    void Cancella(Expectation& expected);
    void Toggle() { presetMode_ = !presetMode_; }
    // The user typed into the degree field: it holds that, not the degree,
    // until the program writes it again.
    void DegreeTyped() { degreeTyped_ = true; }

    const std::vector<WorldPos>& Points() const { return points_; }
    bool PresetMode() const { return presetMode_; }
    bool DegreeWasTyped() const { return degreeTyped_; }
    int FullTables() const { return fullTables_; }

private:
    // The zoom field as Disegna and Approssima read it: false when its text
    // stops the command.
    bool ReadZoom(const std::string& zoom, Expectation& expected);

    std::vector<WorldPos> points_;
    bool presetMode_ = true;
    bool degreeTyped_ = false;
    int fullTables_ = 0;
};
