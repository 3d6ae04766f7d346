/*
 * Replays the user's actions on a model of the window and writes into an Expectation what each
 * must lead to. Releases add to the stored points, Cancella empties them, and Approssima sweeps
 * only if there are some. Both sweeping commands read the zoom through ReadZoom, which asks
 * StrToInt itself whether a text is an integer. The caller fills in the zoom and colours
 * beforehand, since a command changes only those it reads.
 */
#include "ExpectedWindow.h"

#include <algorithm>

#include "Convert.h"

const char* const MathsErrors[4] = {
    "Floating point division by zero.",
    "Invalid floating point operation.",
    "Floating point overflow.",
    "Valori estranei al Dominio.",
};

namespace {

std::string ConversionError(const std::string& text)
{
    return "'" + text + "' is not a valid integer value.";
}

bool IsInteger(const std::string& text)
{
    try {
        StrToInt(text);
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

}  // namespace

void ExpectedWindow::Release(const PlotState& plot, int atX, int atY, Expectation& expected)
{
    // Leaves before the conversion to world coordinates: the division error is expected, and the
    // points and degreeTyped_ stay as they were.
    if (plot.Zoom == 0) {
        expected.errors.push_back(MathsErrors[0]);
        return;
    }
    const WorldPos point = ScreenToWorld(plot, atX, atY);
    const bool repeated =
        std::any_of(points_.begin(), points_.end(), [&](const WorldPos& p) { return p.x == point.x; });
    if (repeated || points_.size() == static_cast<std::size_t>(PointCapacity))
        return;
    points_.push_back(point);
    degreeTyped_ = false;
    // Counts a table once, as its last place is filled; later releases return above until Cancella
    // empties it.
    if (points_.size() == static_cast<std::size_t>(PointCapacity))
        ++fullTables_;
}

bool ExpectedWindow::ReadZoom(const std::string& zoom, Expectation& expected)
{
    // An empty field lets the command go on with the zoom already in expected.
    if (zoom.empty())
        return true;
    if (!IsInteger(zoom)) {
        expected.errors.push_back(ConversionError(zoom));
        return false;
    }
    expected.zoom = StrToInt(zoom);
    return true;
}

void ExpectedWindow::Disegna(const std::string& zoom, const std::array<std::string, 3>& colours,
                             Expectation& expected)
{
    expected.sweep = ReadZoom(zoom, expected);
    expected.curve = Curve::Preset;
    // Read in order while they hold integers; one that does not stops the
    // command, the ones before it stored.
    if (expected.sweep && std::none_of(colours.begin(), colours.end(), [](auto& c) { return c.empty(); }))
        for (std::size_t i = 0; i < 3 && expected.sweep; ++i) {
            // With "10", "abc", "30", Red becomes 10, "abc" gives the one error and "30" is never
            // read.
            if (IsInteger(colours[i])) {
                expected.colour[i] = StrToInt(colours[i]);
            } else {
                expected.errors.push_back(ConversionError(colours[i]));
                expected.sweep = false;
            }
        }
}

void ExpectedWindow::Approssima(const std::string& zoom, Expectation& expected)
{
    // Nothing at all without points; the zoom is read first, then the colour
    // drawn.
    expected.sweep = !points_.empty() && ReadZoom(zoom, expected);
    expected.randomColour = expected.sweep;
    expected.curve = Curve::Lagrange;
}

void ExpectedWindow::Cancella(Expectation& expected)
{
    points_.clear();
    degreeTyped_ = false;
    expected.emptyPlot = true;
}
