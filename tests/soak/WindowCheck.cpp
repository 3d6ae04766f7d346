// The checks after every action of the random use: the table of points, the
// two lists and the two counters agree, every error that reached the error
// report is one the program names, in the text it names, and the plot holds
// what the sweep, written out plainly where that is quick, draws.
#include <algorithm>

#include "Convert.h"
#include "Plotting.h"
#include "qt/QtAccess.h"
#include "RandomUse.h"
#include "PlainSweep.h"
#include "SweepOracle.h"
#include "TraceText.h"

namespace {

// The sweep the window's is held against: the literal one, which evaluates
// every sample, where that takes some milliseconds (samples times the work of
// each); else the plain one, which visits every abscissa, up to zoom 12000
// (a quarter of a second). Beyond, the picture is not checked, only the
// errors.
constexpr double LiteralBudget = 5e5;
constexpr double PlainBudget = 1.2e7;

// Chooses the reference by cost. In points mode a sample costs the square of the point count, and
// at least 1: 100000 samples with 2 points make 400000 and stay literal, with 3 points 900000 and
// go to the plain sweep.
SweepReference ReferenceFor(const PlotState& state, Curve curve)
{
    const auto samples = static_cast<double>(SampleCount(state.Zoom));
    const double work = curve == Curve::Preset ? 1.0 : std::max(1.0, 1.0 * state.PointCount * state.PointCount);
    if (samples * work <= LiteralBudget)
        return SweepReference::Literal;
    // This budget counts samples alone, however many points there are.
    return samples <= PlainBudget ? SweepReference::Plain : SweepReference::None;
}

// Where the plot is: it keeps its place and size whatever the window does.
constexpr int PlotLeft = 4, PlotTop = 1, PlotWidth = 369, PlotHeight = 345;

}  // namespace

::testing::AssertionResult RandomUse::Consistent(const Expectation& expected, std::size_t errorsBefore)
{
    // `errors` grows over the whole run, so only the entries added since the action began are
    // judged. `errorsBefore` must be the size taken before the action.
    const std::vector<std::string> reported(errors.begin() + static_cast<std::ptrdiff_t>(errorsBefore), errors.end());
    // The expectation does not foretell whether a sweep fails, so a single known maths error is
    // let through here. The reference sweep further down decides whether it was the right one.
    const bool sweepError =
        expected.sweep && reported.size() == 1 &&
        std::any_of(std::begin(MathsErrors), std::end(MathsErrors), [&](const char* e) { return reported[0] == e; });
    if (reported != expected.errors && !sweepError) {
        auto failure = ::testing::AssertionFailure() << "the error report got";
        for (const std::string& text : reported)
            failure << " " << Quoted(text);
        // With nothing reported, the message reads "the error report got nothing; expected" and
        // then the texts that were due.
        failure << (reported.empty() ? " nothing" : "") << "; expected";
        for (const std::string& text : expected.errors)
            failure << " " << Quoted(text);
        return failure << (expected.errors.empty() ? " nothing" : "")
                       << (expected.sweep ? " (or one maths error of the sweep)" : "");
    }

    // The count is checked before it is used as an index, and before the cast below, which would
    // turn a negative one into a huge size.
    const int count = Plot.PointCount;
    if (count < 0 || count > PointCapacity)
        return ::testing::AssertionFailure() << "PointCount is " << count;
    // Equal sizes keep the loop below within the entered points.
    if (static_cast<std::size_t>(count) != window.Points().size())
        return ::testing::AssertionFailure() << "PointCount is " << count << ", " << window.Points().size()
                                             << " points were entered";
    for (int k = 0; k < count; ++k) {
        const WorldPos& p = window.Points()[static_cast<std::size_t>(k)];
        // Compared exactly, with no tolerance: the table must hold the very values entered.
        if (Plot.PointX[k] != p.x || Plot.PointY[k] != p.y)
            return ::testing::AssertionFailure()
                   << "point " << k << " is (" << FloatToStr(Plot.PointX[k]) << ", " << FloatToStr(Plot.PointY[k])
                   << "), entered was (" << FloatToStr(p.x) << ", " << FloatToStr(p.y) << ")";
        // Looks at earlier points only, so each pair is compared once: for three points, 0-1, 0-2
        // and 1-2.
        for (int j = 0; j < k; ++j)
            if (Plot.PointX[j] == Plot.PointX[k])
                return ::testing::AssertionFailure() << "points " << j << " and " << k << " share the abscissa "
                                                     << FloatToStr(Plot.PointX[k]);
    }
    // ListBox1 shows the abscissas and ListBox2 the ordinates, both in table order. The line count
    // comes first, so that reading line k stays in range.
    for (const TListBox* list : {form->ListBox1, form->ListBox2}) {
        const TStrings& items = *list->Items();
        if (items.Count() != count)
            return ::testing::AssertionFailure() << list->Name() << " holds " << items.Count() << " lines for "
                                                 << count << " points";
        for (int k = 0; k < count; ++k) {
            const std::string wanted = FloatToStr(list == form->ListBox1 ? Plot.PointX[k] : Plot.PointY[k]);
            if (items.Strings(k) != wanted)
                return ::testing::AssertionFailure() << list->Name() << " line " << k << " is "
                                                     << Quoted(items.Strings(k)) << ", not " << Quoted(wanted);
        }
    }
    // No points means an empty field, not a zero.
    const std::string pointsText = count == 0 ? "" : FloatToStr(count);
    if (form->Edit1->Text() != pointsText)
        return ::testing::AssertionFailure() << "Edit1 holds " << Quoted(form->Edit1->Text()) << " for " << count
                                             << " points";
    // The degree is one less than the number of points: 2 for three points, 0 for one, empty for
    // none.
    const std::string degreeText = count == 0 ? "" : IntToStr(count - 1);
    // A degree typed by hand replaces the derived one, so the field is then not held to the point
    // count.
    if (!window.DegreeWasTyped() && form->Edit2->Text() != degreeText)
        return ::testing::AssertionFailure() << "Edit2 holds " << Quoted(form->Edit2->Text()) << " for " << count
                                             << " points";

    if (Plot.PresetMode != window.PresetMode())
        return ::testing::AssertionFailure() << "the mode is " << (Plot.PresetMode ? "preset" : "points");
    // The button's caption names the mode that is on, not the one a click would bring.
    const std::string caption = window.PresetMode() ? "Funzione Preimpostata" : "Polinomio per Punti";
    if (form->Button4->Caption() != caption)
        return ::testing::AssertionFailure() << "Button4 reads " << Quoted(form->Button4->Caption()) << " in the "
                                             << (window.PresetMode() ? "preset" : "points") << " mode";
    if (Plot.Zoom != expected.zoom)
        return ::testing::AssertionFailure() << "the zoom is " << Plot.Zoom << ", not " << expected.zoom;
    const std::array<std::int32_t, 3> colour = {Plot.Red, Plot.Green, Plot.Blue};
    // Random(255) gives 0 to 254, so a component of 255 fails. With a random colour,
    // `expected.colour` is not looked at.
    const bool colourRight = expected.randomColour
                                 ? std::all_of(colour.begin(), colour.end(), [](auto c) { return 0 <= c && c <= 254; })
                                 : colour == expected.colour;
    if (!colourRight) {
        auto failure = ::testing::AssertionFailure()
                       << "the colour is " << colour[0] << ", " << colour[1] << ", " << colour[2];
        if (expected.randomColour)
            return failure << ", not three of Random(255)";
        return failure << ", not " << expected.colour[0] << ", " << expected.colour[1] << ", " << expected.colour[2];
    }
    // A null field means the action leaves no text to check here.
    if (expected.field && expected.field->Text() != expected.fieldText)
        return ::testing::AssertionFailure() << expected.field->Name() << " holds " << Quoted(expected.field->Text())
                                             << ", not " << Quoted(expected.fieldText);
    // A picture is given when the action must leave the plot exactly as it was.
    if (expected.picture && ImageOf(*form->PaintBox1->Canvas()) != *expected.picture)
        return ::testing::AssertionFailure() << "the plot was drawn on";
    if (expected.sweptOnto) {
        // The reference draws on a copy of the picture the sweep started from, so what was already
        // on the plot counts in the comparison too.
        MemorySurface drawn = *expected.sweptOnto;
        // The reference follows Plot as the action left it. Points, mode, zoom and colour must
        // therefore be checked first: a wrong value would mislead both sweeps alike and go
        // unnoticed here.
        const SweepReference reference = ReferenceFor(Plot, expected.curve);
        // The enumerator's value is the index, and the summary of the random run prints entries 0,
        // 1 and 2 as literal, plain and too long, so their order matters.
        ++referenceSweeps[static_cast<int>(reference)];
        const char* const name = reference == SweepReference::Literal ? "literal" : "plain";
        bool completed = true;
        std::string error;
        if (reference == SweepReference::Literal) {
            const OracleResult result = LiteralSweep(drawn, Plot, expected.curve, OracleFaults::DropSample);
            completed = result.completed;
            error = result.error;
        } else if (reference == SweepReference::Plain) {
            const PlainResult result = PlainSweep(drawn, Plot, expected.curve);
            completed = result.completed;
            error = result.error;
        }
        // Without a reference, `completed` is still true; comparing anyway would reject a maths
        // error accepted above.
        if (reference != SweepReference::None) {
            // The reported text ends in a full stop that the reference's error lacks. A completed
            // sweep must have reported nothing.
            const std::vector<std::string> ended =
                completed ? std::vector<std::string>{} : std::vector<std::string>{error + "."};
            if (reported != ended)
                return ::testing::AssertionFailure() << "the " << name << " sweep "
                                                     << (completed ? "ends without an error"
                                                                   : "ends with " + Quoted(error));
            // Compared after a failed sweep as well: what was drawn before the error must match
            // too.
            if (auto same = CanvasMatches(drawn); !same)
                return ::testing::AssertionFailure() << "the plot is not what the " << name
                                                     << " sweep draws: " << same.message();
        }
    }
    if (expected.emptyPlot) {
        if (auto empty = CanvasMatches(EmptyPlot()); !empty)
            return ::testing::AssertionFailure() << "after Cancella the plot is not empty: " << empty.message();
    }
    if (!WidgetOf(*form)->isVisible())
        return ::testing::AssertionFailure() << "the window is gone";
    // The canvas is measured apart from the box, since one could change size without the other.
    const TPaintBox& box = *form->PaintBox1;
    if (box.Left() != PlotLeft || box.Top() != PlotTop || box.Width() != PlotWidth || box.Height() != PlotHeight ||
        box.Canvas()->Width() != PlotWidth || box.Canvas()->Height() != PlotHeight)
        return ::testing::AssertionFailure() << "the plot is at " << box.Left() << ", " << box.Top() << ", "
                                             << box.Width() << " x " << box.Height() << ", its canvas "
                                             << box.Canvas()->Width() << " x " << box.Canvas()->Height();
    // Reached only when no check failed; the first disagreement found is the one returned.
    return ::testing::AssertionSuccess();
}
