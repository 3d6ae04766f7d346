/*
 * Turns a LessonPolynomial into the lines of the lesson's lists, and words its failures and
 * notices. Each line pairs a name, built by Indexed or DifferenceName, with the text of an exact
 * number.
 */
#include "LessonTexts.h"

#include "Exceptions.h"

namespace {
// "x3", "b0": a name and its index. (Appended rather than added to the
// literal, which GCC 12 misreads as an overlapping copy.)
std::string Indexed(const char* name, int i)
{
    std::string text(name);
    text += std::to_string(i);
    return text;
}

// i is the first point and k the order: i = 1 gives "f[x1]" for k = 0, "f[x1, x2]" for k = 1 and
// "f[x1, …, x4]" for k = 3.
std::string DifferenceName(int i, int k)
{
    std::string text = "f[" + Indexed("x", i);
    if (k == 1)
        text += ", " + Indexed("x", i + 1);
    else if (k > 1)
        text += ", …, " + Indexed("x", i + k);
    return text + "]";
}

const char* NoPoint = "Nessun punto inserito.";
}  // namespace

std::vector<std::string> DifferenceLines(const LessonPolynomial& polynomial)
{
    const int n = polynomial.PointCount();
    if (n == 0)
        return {NoPoint};
    // Row by row, a row for each point: those a point entered adds come last.
    std::vector<std::string> lines;
    // Row j holds the differences ending at point j, so the start steps back as the order grows: j
    // = 2 gives f[x2], f[x1, x2], f[x0, …, x2].
    for (int j = 0; j < n; ++j)
        for (int k = 0; k <= j; ++k)
            lines.push_back(DifferenceName(j - k, k) + " = " + polynomial.DividedDifference(j - k, k).Text);
    return lines;
}

std::vector<std::string> NewtonLines(const LessonPolynomial& polynomial)
{
    std::vector<std::string> lines{polynomial.NewtonText()};
    // The degree itself is included: degree 2 lists b0, b1 and b2.
    for (int k = 0; k <= polynomial.Degree(); ++k)
        lines.push_back(Indexed("b", k) + " = " + polynomial.NewtonCoefficient(k).Text);
    return lines;
}

std::vector<std::string> PowerLines(const LessonPolynomial& polynomial)
{
    std::vector<std::string> lines{polynomial.PowerText()};
    for (int k = 0; k <= polynomial.Degree(); ++k)
        lines.push_back(Indexed("a", k) + " = " + polynomial.PowerCoefficient(k).Text);
    return lines;
}

std::vector<std::string> PointLines(const LessonPolynomial& polynomial)
{
    std::vector<std::string> lines;
    const std::vector<double>& x = polynomial.Table().X;
    // Line i must stay point i, with no heading above: the list's selected index is used as the
    // number of the chosen point.
    for (int i = 0; i < polynomial.PointCount(); ++i)
        lines.push_back(Indexed("l", i) + ": " + Indexed("x", i) + " = " +
                        MakeExactNumber(ExactOf(x[static_cast<std::size_t>(i)])).Text);
    return lines;
}

std::string FailureLine(const std::exception& error)
{
    // The cast gives null for exceptions of other types, which fall back to what().
    const auto* ours = dynamic_cast<const Exception*>(&error);
    return "Non calcolabile: " + (ours != nullptr ? ours->Message() : std::string(error.what()));
}

std::string CopiedText(bool latex)
{
    return latex ? "Polinomio copiato negli appunti in LaTeX." : "Polinomio copiato negli appunti.";
}

// The text promises an unchanged table, so it fits only a refusal made before the points are
// cleared.
std::string SharedColumnText(NodeKind kind, int n, int column)
{
    const std::string what = kind == NodeKind::Equispaced ? "Nodi equispaziati" : "Nodi di Čebyšëv";
    return what + ": con n = " + std::to_string(n) + " due nodi cadono nella colonna " + std::to_string(column) +
           " del grafico. Nessun nodo inserito; i punti restano quelli di prima.";
}
