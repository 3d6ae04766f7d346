/*
 * Composes the Italian sentences for a screen reader: CurveDescription words a single curve, and
 * the other two functions wrap such wordings into an announcement or a list of the plot's curves.
 */
#include "PlotDescription.h"

namespace {
std::string Colour(const PlotState& state)
{
    // The low byte is told, as RGB draws it: 256 reads as 0 and -1 as 255.
    return std::to_string(state.Red & 0xFF) + ", " + std::to_string(state.Green & 0xFF) + ", " +
           std::to_string(state.Blue & 0xFF);
}
}  // namespace

std::string CurveDescription(const PlotState& state, Curve curve, bool whole)
{
    std::string text;
    if (curve == Curve::Preset) {
        text = "sin x";
    } else {
        const int points = state.PointCount;
        // PresetMode is tested before the count, so one point then reads "1 punto di sin x", not
        // "inserito".
        text = "polinomio di Lagrange per " + std::to_string(points) + (points == 1 ? " punto" : " punti") +
               (state.PresetMode ? " di sin x" : points == 1 ? " inserito" : " inseriti");
    }
    text += ", zoom " + std::to_string(state.Zoom) + ", colore " + Colour(state);
    if (!whole)
        text += ", interrotto da un errore";
    return text;
}

std::string CurveDrawnText(const std::string& curve)
{
    return "Curva disegnata: " + curve + ".";
}

std::string PlotDescription(long long count, const std::vector<std::string>& latest)
{
    if (count == 0 || latest.empty())
        return "Assi cartesiani, nessuna curva.";
    std::string text = "Assi cartesiani, ";
    // The total may exceed the descriptions kept: 12 curves with 10 in latest begin "12 curve, le
    // ultime 10: ".
    if (count == 1)
        text += "una curva: ";
    else if (static_cast<std::size_t>(count) == latest.size())
        text += std::to_string(count) + " curve: ";
    else
        text += std::to_string(count) + " curve, le ultime " + std::to_string(latest.size()) + ": ";
    for (std::size_t i = 0; i < latest.size(); ++i)
        text += (i == 0 ? "" : "; ") + latest[i];
    return text + ".";
}
