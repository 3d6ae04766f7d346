/*
 * Works out the lesson's curves for one plot state and turns them into pictures, list lines and an
 * announcement. WorkOutCurves builds the LessonFigures that the other functions read; its
 * precision starts empty and is filled in by the caller. The painters, ChangeAnnouncement and
 * BasisValueLine take a null pointer to mean that nothing could be worked out, while MaximaLines
 * and PrecisionLines need real figures.
 */
#include "LessonFigures.h"

#include <exception>

#include "LessonPlots.h"

namespace {
const char* NoPoint = "Nessun punto inserito.";

// The main plot's column that the lesson plot's column stands for, as the
// lesson's plots draw it: floor(X * N / W) (docs/lesson-plots.md).
std::size_t MainColumn(std::size_t columns, int width, int column)
{
    // No width to divide by: the middle column stands in.
    if (width <= 0)
        return columns / 2;
    // Multiplying first keeps the fraction until the final floor: with 400 main columns and a plot
    // 200 wide, column 50 gives 400 * 50 / 200 = 100. A column from 0 to width - 1 stays below the
    // column count; a negative one would wrap to a huge index in the cast.
    return columns * static_cast<std::size_t>(column) / static_cast<std::size_t>(width);
}

// A white picture, and its description: the words, or what the plot is
// where they are none.
void Blank(TCanvas& canvas, const std::string& words, const char* plot)
{
    canvas.SetBrushColor(0x00FFFFFF);
    canvas.Rectangle(0, 0, canvas.Width(), canvas.Height());
    canvas.SetDescription(words.empty() ? std::string(plot) : words);
}

const char* ErrorPlotName = "Grafico dell'errore.";
const char* BasisPlotName = "Grafico della base.";

std::string Line(const char* what, const std::optional<LessonNumber>& number)
{
    return std::string(what) + (number ? number->Text : std::string("nessun valore"));
}
}  // namespace

std::unique_ptr<LessonFigures> WorkOutCurves(const PlotState& state)
{
    LessonTable table = LessonTableOf(state);
    std::vector<double> columns = VisibleColumns(state);
    // Worked out before the moves below, which may leave the local table and columns empty.
    LessonCurves curves(table, columns);
    return std::make_unique<LessonFigures>(
        LessonFigures{std::move(table), std::move(columns), std::move(curves), std::nullopt});
}

void PaintErrorPlot(TCanvas& canvas, const LessonFigures* figures)
{
    if (figures == nullptr) {
        Blank(canvas, "Grafico dell'errore: nessun dato.", ErrorPlotName);
        return;
    }
    // The white ground goes down first, since its rectangle covers the whole canvas and would hide
    // curves already drawn.
    Blank(canvas, ErrorPlotDescription(figures->curves), ErrorPlotName);
    DrawErrorPlot(canvas, figures->curves);
}

std::vector<std::string> MaximaLines(const LessonFigures& figures)
{
    if (figures.table.X.empty())
        return {NoPoint};
    const LessonCurves& curves = figures.curves;
    // Without the preset function there is no sine to measure an error against, so only the
    // Lebesgue constant is listed.
    if (!figures.table.Preset)
        return {Line("Costante di Lebesgue (viola), max Σ|li(x)|: ", curves.Maximum(LessonCurve::Lebesgue))};
    return {
        Line("Errore (rosso), max |sin x - p(x)|: ", curves.Maximum(LessonCurve::Error)),
        Line("Limite (blu), max |ω(x)|/n!: ", curves.Maximum(LessonCurve::Bound)),
        Line("Arrotondamento (verde), max u·Σ|li(x)|: ", curves.Maximum(LessonCurve::Floor)),
    };
}

std::vector<std::string> PrecisionLines(const LessonFigures& figures)
{
    if (figures.table.X.empty())
        return {NoPoint};
    std::vector<std::string> lines;
    // Call this once the measured precision has been stored: an empty one is worded as a curve
    // with no sample on the plot.
    if (figures.precision) {
        lines.push_back("Curva del programma contro p esatto: " + figures.precision->World.Text);
        lines.push_back("in pixel: " + figures.precision->Pixels.Text);
    } else {
        lines.push_back("Nessun campione della curva sul grafico.");
    }
    lines.push_back(Line("Cifre perse, log10 della costante di Lebesgue: ", figures.curves.LostDigits()));
    return lines;
}

std::string ChangeAnnouncement(const LessonFigures* figures)
{
    if (figures == nullptr)
        return "Lezione: non calcolabile.";
    if (figures->table.X.empty())
        return "Lezione: nessun punto.";
    const LessonCurves& curves = figures->curves;
    if (figures->table.Preset)
        return Line("Lezione: errore massimo ", curves.Maximum(LessonCurve::Error)) + ".";
    return Line("Lezione: costante di Lebesgue ", curves.Maximum(LessonCurve::Lebesgue)) + ".";
}

void PaintBasisPlot(TCanvas& canvas, const LessonFigures* figures, int chosen)
{
    // The null test must come first, as the last test reads the table. A chosen of -1, or an index
    // past the last point, also gets the blank picture.
    if (figures == nullptr || chosen < 0 || chosen >= static_cast<int>(figures->table.X.size())) {
        Blank(canvas, "Grafico della base: nessun punto scelto.", BasisPlotName);
        return;
    }
    Blank(canvas, BasisPlotDescription(figures->table, chosen), BasisPlotName);
    DrawBasisPlot(canvas, figures->table, figures->columns, chosen);
}

std::string BasisValueLine(const LessonPolynomial& polynomial, const LessonFigures* figures, int chosen,
                           const TPaintBox& plot, int column)
{
    // The empty-columns test matters as much as the null one: the lookup below always takes an
    // element.
    if (figures == nullptr || figures->columns.empty() || chosen < 0 || chosen >= polynomial.PointCount())
        return "Scegli un punto nella lista.";
    // A negative column means the middle: a plot 300 wide is read at column 150.
    const int at = column < 0 ? plot.Width() / 2 : column;
    const double x = figures->columns[MainColumn(figures->columns.size(), plot.Width(), at)];
    std::string text = "l";
    text += std::to_string(chosen);
    // A value that cannot be computed becomes the text of this line, so the caller still has
    // something to show.
    try {
        return text + "(x) = " + polynomial.Basis(chosen, x).Text + " a x = " + MakeExactNumber(ExactOf(x)).Text;
    } catch (const std::exception& error) {
        return text + "(x): non calcolabile (" + error.what() + ")";
    }
}
