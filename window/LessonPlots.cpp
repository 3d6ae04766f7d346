/*
 * Gives the lesson's plots a white ground with a description, and puts the polynomial's degree or
 * a basis value into words. BasisValueLine goes from a lesson column through MainColumn and
 * ScreenToWorld to the abscissa it evaluates at.
 */
#include "LessonPlots.h"

#include "Mapping.h"

namespace {
// The main plot's column that the lesson plot's column stands for.
int MainColumn(const PlotState& state, int width, int column)
{
    if (width <= 1)
        return state.BoxWidth / 2;
    // Rounds to the nearest column, with first and last columns matching: from width 100 to
    // BoxWidth 400, column 50 gives (50 * 399 + 49) / 99 = 202. The product is taken in long long
    // so that it cannot overflow int.
    return static_cast<int>((static_cast<long long>(column) * (state.BoxWidth - 1) + (width - 1) / 2) / (width - 1));
}

void Blank(TCanvas& canvas)
{
    canvas.SetBrushColor(0x00FFFFFF);
    canvas.Rectangle(0, 0, canvas.Width(), canvas.Height());
}
}  // namespace

void PaintErrorPlot(TCanvas& canvas, const LessonPolynomial&, const PlotState&)
{
    Blank(canvas);
    canvas.SetDescription("Grafico dell'errore.");
}

std::vector<std::string> MaximaLines(const LessonPolynomial&, const PlotState&)
{
    return {};
}

std::vector<std::string> PrecisionLines(const LessonPolynomial&, const PlotState&)
{
    return {};
}

std::string ChangeAnnouncement(const LessonPolynomial& polynomial, const PlotState&)
{
    return "Lezione: polinomio di grado " + std::to_string(polynomial.Degree()) + ".";
}

void PaintBasisPlot(TCanvas& canvas, const LessonPolynomial&, const PlotState&, int)
{
    Blank(canvas);
    canvas.SetDescription("Grafico della base.");
}

std::string BasisValueLine(const LessonPolynomial& polynomial, const PlotState& state, int chosen,
                           const TPaintBox& plot, int column)
{
    // Checked before Basis is asked for a point; -1, no choice, ends here.
    if (chosen < 0 || chosen >= polynomial.PointCount())
        return "Scegli un punto nella lista.";
    const int at = column < 0 ? plot.Width() / 2 : column;
    const double x = ScreenToWorld(state, MainColumn(state, plot.Width(), at), 0).x;
    std::string text = "l";
    text += std::to_string(chosen);
    return text + "(x) = " + polynomial.Basis(chosen, x).Text + " a x = " + MakeExactNumber(ExactOf(x)).Text;
}
