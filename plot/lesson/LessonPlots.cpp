/*
 * Paints the two lesson plots pixel by pixel and tells them in Italian. For each pixel column it
 * finds the main plot's column, encloses the curve there, and raises the precision until the
 * enclosure fits one row; that row goes both to the surface and to a CurveTrace, which the surface
 * receives with the curve's spoken name. Neighbouring pixels that share a main column reuse the
 * row. The drawing and the description take their scale from the same ErrorPlotDecades, so they
 * agree.
 */
#include "LessonPlots.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "Convert.h"
#include "CurveTrace.h"
#include "LessonCurvesState.h"
#include "LessonPolynomial.h"
#include "PlotRows.h"

namespace {
// value = 0.d1d2... x 10^exponent, read from ExactToStr's text.
struct Decimal {
    std::string digits;  // no leading or trailing zeros; empty for zero
    int exponent = 0;
};

// The sign is dropped. "12.5E3" gives digits 125 and exponent 3 + 2 = 5, that is 0.125 x 10^5;
// "0.05" gives digits 5 and exponent 0 + 1 - 2 = -1.
Decimal DecimalOf(const std::string& text)
{
    Decimal d;
    const std::size_t e = text.find('E');
    const std::string mantissa = text.substr(0, e);
    int exponent = e == std::string::npos ? 0 : std::stoi(text.substr(e + 1));
    int integerDigits = 0;
    bool beforeSeparator = true;
    for (char c : mantissa) {
        if (c == '-')
            continue;
        // Whatever is not a digit ends the integer part, so a comma and a point both work as
        // separator.
        if (c < '0' || c > '9') {
            beforeSeparator = false;
            continue;
        }
        d.digits += c;
        if (beforeSeparator)
            ++integerDigits;
    }
    exponent += integerDigits;
    std::size_t zeros = 0;
    while (zeros < d.digits.size() && d.digits[zeros] == '0')
        ++zeros;
    // Each leading zero removed lowers the exponent by one; the trailing zeros removed below leave
    // it as it is.
    d.digits.erase(0, zeros);
    exponent -= static_cast<int>(zeros);
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    d.exponent = d.digits.empty() ? 0 : exponent;
    return d;
}

// The least integer k with 10^k >= the number the text shows (positive).
int DecadeAbove(const std::string& text)
{
    // A lone digit 1 is a power of ten itself: "1000" is 0.1 x 10^4 and gives 3, while "1001"
    // gives 4. Zero would give 0, so callers have to exclude it first.
    const Decimal d = DecimalOf(text);
    return d.digits == "1" ? d.exponent - 1 : d.exponent;
}

// The height of the plot in preset mode: values more than 20 decades under the top fall below it.
constexpr int kErrorDecades = 20;

// The main plot's column a lesson plot's column shows.
std::size_t MainColumn(int column, int width, std::size_t columns)
{
    // Rounds down, so the result stays below columns while column < width. With 4 pixels for 10
    // columns it picks 0, 2, 5 and 7. The product is taken in 64 bits so that it cannot overflow
    // an int, and width must be positive.
    return static_cast<std::size_t>(static_cast<unsigned long long>(column) * columns / static_cast<unsigned>(width));
}

void PaintField(PlotSurface& surface)
{
    surface.SetBrushColor(clWhite);
    surface.Rectangle(0, 0, surface.Width(), surface.Height());
}

void GridLine(PlotSurface& surface, int row)
{
    // The outermost rows and columns keep what PaintField drew: on a height of 100, rows 1 to 98
    // can take a line.
    if (row <= 0 || row >= surface.Height() - 1)
        return;
    for (int x = 1; x < surface.Width() - 1; ++x)
        surface.SetPixel(x, row, LessonGridColor);
}

// The curve's row at main column k: the Extended evaluation's enclosure,
// else the column evaluated again in Float128 and Float512; the last resort, which no
// table has needed, the third precision's middle value.
int ErrorPlotRow(const LessonCurves::State& state, LessonCurve curve, std::size_t k, DecadeRange range, int height)
{
    const auto index = static_cast<int>(curve);
    // An empty result means that the enclosure does not settle the row, not that the curve is off
    // the plot.
    if (const std::optional<int> row = LogRowFast(state.curves[index][k], range, height))
        return *row;
    const double x = state.columns[k];
    const Interval<Float128> second = state.SecondAt(k)[index];
    if (const std::optional<int> row = LogRowFast(second, range, height))
        return *row;
    // The same enclosure is tried with LogRow before Float512 is asked, whose curves are evaluated
    // anew on each call, while SecondAt keeps its own.
    if (const std::optional<int> row = LogRow(second, range, height))
        return *row;
    const Interval<Float512> third = state.CurvesAt<Float512>(x)[index];
    if (const std::optional<int> row = LogRow(third, range, height))
        return *row;
    const Float512 middle = (third.low + third.high) / 2;
    return LogRow(Interval<Float512>{middle, middle}, range, height).value_or(RowNone);
}

// l_i(x) in double: each factor (two differences, a quotient, a product)
// within 4u, so the value within 4(n - 1) u of itself (relative; u = 2^-53),
// taken as (4n + 4) u, which covers the ends' own rounding too, while every
// partial product stays a normal double. Nothing where one does not.
std::optional<Interval<double>> BasisInDouble(const LessonTable& table, int i, double x)
{
    const auto k = static_cast<std::size_t>(i);
    const double node = table.X[k];
    // At the nodes the value is known exactly, so it comes back as one point with no radius.
    if (x == node)
        return Interval<double>{1.0, 1.0};
    double l = 1;
    for (std::size_t j = 0; j < table.X.size(); ++j) {
        if (j == k)
            continue;
        // Without this return the zero factor would make the product fail the test for a normal
        // double, and a known 0 would be sent on to Float256.
        if (x == table.X[j])
            return Interval<double>{0.0, 0.0};
        l *= (x - table.X[j]) / (node - table.X[j]);
        // The limits lie well inside a double's range, so adding the radius at the end cannot
        // overflow. A NaN or an infinity fails isnormal as well.
        if (!std::isnormal(l) || std::fabs(l) > 0x1p1000 || std::fabs(l) < 0x1p-1000)
            return std::nullopt;
    }
    // For three points the factor is (12 + 4) * 2^-53 = 2^-49; the last term covers the rounding
    // of the radius itself.
    const double radius = std::fabs(l) * ((4.0 * static_cast<double>(table.X.size()) + 4) * 0x1p-53) * (1 + 0x1p-40);
    return Interval<double>{l - radius, l + radius};
}

std::string Count(int n, const char* one, const char* many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}
}  // namespace

DecadeRange ErrorPlotDecades(const LessonCurves& curves)
{
    // The Lebesgue function is at least 1, so the scale starts at 10^0. A maximum of exactly 1
    // would give a top of 0; max keeps one decade, since DrawErrorPlot divides by Top - Bottom.
    if (!curves.Preset()) {
        const std::optional<LessonNumber> lebesgue = curves.Maximum(LessonCurve::Lebesgue);
        return {0, lebesgue ? std::max(1, DecadeAbove(lebesgue->Text)) : 1};
    }
    // The highest of the three maxima sets the top. A maximum of 0 has no decade and is passed
    // over; if none is left the top is 0. A largest maximum of 0.03 gives decades -21 to -1.
    std::optional<int> top;
    for (LessonCurve curve : {LessonCurve::Error, LessonCurve::Bound, LessonCurve::Floor})
        if (const std::optional<LessonNumber> maximum = curves.Maximum(curve);
            maximum && !DecimalOf(maximum->Text).digits.empty())
            top = std::max(top.value_or(DecadeAbove(maximum->Text)), DecadeAbove(maximum->Text));
    const int t = top.value_or(0);
    return {t - kErrorDecades, t};
}

void DrawErrorPlot(PlotSurface& surface, const LessonCurves& curves)
{
    const int width = surface.Width();
    const int height = surface.Height();
    PaintField(surface);
    const DecadeRange range = ErrorPlotDecades(curves);
    // Lines go at the multiples of 5 strictly inside the range. From -20 to 0 on a height of 200,
    // the line for -5 lies at 5 * 200 / 20 = 50. They come before the return below, so a plot
    // without points still shows its scale.
    for (int k = range.Bottom + 1; k < range.Top; ++k)
        if (k % 5 == 0)
            GridLine(surface, LogRowOf(static_cast<double>(range.Top - k) * height / (range.Top - range.Bottom), height));
    const LessonCurves::State& state = curves.Internal();
    const std::size_t columns = state.columns.size();
    if (curves.PointCount() == 0 || columns == 0 || width <= 0 || height <= 0)
        return;
    struct Shown {
        LessonCurve curve;
        TColor color;
        const char* words;  // as heard
    };
    std::vector<Shown> shown;
    // Later curves paint over earlier ones, so the error, drawn last, stays visible where they
    // meet.
    if (curves.Preset())
        shown = {{LessonCurve::Bound, LessonBoundColor, "limite in blu"},
                 {LessonCurve::Floor, LessonFloorColor, "soglia dell'arrotondamento in verde"},
                 {LessonCurve::Error, LessonErrorColor, "errore in rosso"}};
    else
        shown = {{LessonCurve::Lebesgue, LessonLebesgueColor, "funzione di Lebesgue"}};
    for (const auto& [curve, color, words] : shown) {
        // Every value is positive: no axis to hear it cross.
        CurveTrace trace = CurveTrace::Blank(width, height, -1);
        // No column has this index, so the first pixel always computes its row.
        std::size_t last = columns;
        int row = RowNone;
        for (int x = 0; x < width; ++x) {
            const std::size_t k = MainColumn(x, width, columns);
            // On a surface wider than the columns several pixels share one k: 8 pixels for 4
            // columns evaluate each column once.
            if (k != last)
                row = ErrorPlotRow(state, curve, k, range, height);
            last = k;
            if (row != RowNone) {
                surface.SetPixel(x, row, color);
                trace.Light(x, row);
            }
        }
        // Noted after the whole width is drawn, so the trace holds every lit pixel of this curve.
        surface.NotePictureCurve(words, trace);
    }
}

void DrawBasisPlot(PlotSurface& surface, const LessonTable& table, const std::vector<double>& columns, int i)
{
    // Comes before any evaluation: BasisInDouble divides by differences of abscissae, which must
    // not be 0.
    CheckLessonTable(table.X, table.Y);
    if (i < 0 || static_cast<std::size_t>(i) >= table.X.size())
        throw std::out_of_range("basis polynomial: no such point");
    const int width = surface.Width();
    const int height = surface.Height();
    PaintField(surface);
    GridLine(surface, height / 2);  // l = 0: c = H/2
    GridLine(surface, height / 4);  // l = 1: c = H/4
    if (columns.empty() || width <= 0 || height <= 0)
        return;
    // Built at the first column that double cannot settle and then kept for the rest of the
    // drawing; many plots may never need it.
    std::unique_ptr<Interpolant<Float256>> second;
    CurveTrace trace = CurveTrace::Blank(width, height, height / 2);
    std::size_t last = columns.size();
    int row = RowNone;
    for (int x = 0; x < width; ++x) {
        const std::size_t k = MainColumn(x, width, columns.size());
        if (k != last) {
            // The first column showing a node's own abscissa marks it.
            if (std::find(table.X.begin(), table.X.end(), columns[k]) != table.X.end())
                trace.Mark(x);
            // Stays empty both when the double product leaves its range and when its enclosure
            // reaches across a row boundary; either way Float256 is asked next.
            std::optional<int> settled;
            if (const std::optional<Interval<double>> l = BasisInDouble(table, i, columns[k]))
                settled = BasisRow(*l, height);
            if (!settled) {
                if (!second)
                    second = std::make_unique<Interpolant<Float256>>(table.X, table.Y);
                const Interval<Float256> l = second->Basis(i, columns[k]);
                settled = BasisRow(l, height);
                if (!settled) {
                    // On a boundary itself, l = 2 - 4 k / H: only the exact
                    // value can tell.
                    const Rational exact = BasisValue(table.X, i, columns[k]).Value();
                    settled = BasisRow(Interval<Rational>{exact, exact}, height);
                }
            }
            // A column still without a row is left blank, with no pixel and no trace.
            row = settled.value_or(RowNone);
        }
        last = k;
        if (row != RowNone) {
            surface.SetPixel(x, row, LessonBasisColor);
            trace.Light(x, row);
        }
    }
    surface.NotePictureCurve("polinomio di base del punto " + std::to_string(i + 1), trace);
}

LessonNumber BasisValueAt(const LessonTable& table, int i, double x)
{
    // The pairwise check runs on every call and nothing is kept between calls, so the cost grows
    // with the square of the table's size.
    CheckLessonTable(table.X, table.Y);
    if (i < 0 || static_cast<std::size_t>(i) >= table.X.size())
        throw std::out_of_range("basis polynomial: no such point");
    ExactNumber value = BasisValue(table.X, i, x);
    return {value.Rounded, std::move(value.Text)};
}

std::string ErrorPlotDescription(const LessonCurves& curves)
{
    const DecadeRange range = ErrorPlotDecades(curves);
    const std::string scale =
        "Grafico logaritmico da 1E" + std::to_string(range.Bottom) + " a 1E" + std::to_string(range.Top);
    const int n = curves.PointCount();
    // Has to come before the maxima are read: without points or columns they are absent, and the
    // lambda below dereferences them unchecked.
    if (n == 0 || curves.Columns().empty())
        return scale + ", vuoto: nessun punto.";
    const auto maximum = [&](LessonCurve curve) { return " (massimo " + curves.Maximum(curve)->Text + ")"; };
    // Outside preset mode just the Lebesgue maximum exists, so the sentence naming the other three
    // must not be reached.
    if (!curves.Preset())
        return scale + ": funzione di Lebesgue per " + Count(n, "punto", "punti") + maximum(LessonCurve::Lebesgue) + ".";
    return scale + ": per " + Count(n, "punto", "punti") + " di sin x, errore |sin x - p(x)| in rosso" +
           maximum(LessonCurve::Error) + ", limite |omega(x)|/n! in blu" + maximum(LessonCurve::Bound) +
           ", soglia dell'arrotondamento in verde" + maximum(LessonCurve::Floor) + ".";
}

std::string BasisPlotDescription(const LessonTable& table, int i)
{
    // An empty table throws for every i, so others below is never negative.
    if (i < 0 || static_cast<std::size_t>(i) >= table.X.size())
        throw std::out_of_range("basis polynomial: no such point");
    const int others = static_cast<int>(table.X.size()) - 1;
    std::string text = "Grafico da -2 a 2 del polinomio di base del punto " + std::to_string(i + 1) + " (x = " +
                       FloatToStr(table.X[static_cast<std::size_t>(i)]) + "): vale 1 nel suo nodo";
    // A single point gets no second clause, two points get the singular, and four points get
    // "negli altri 3".
    if (others == 1)
        text += " e 0 nell'altro";
    else if (others > 1)
        text += " e 0 negli altri " + std::to_string(others);
    return text + ".";
}
