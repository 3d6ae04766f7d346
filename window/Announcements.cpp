/*
 * Words the Italian sentences announced to screen readers when a point is entered or refused, or
 * there is nothing to draw.
 */
#include "Announcements.h"

std::string PointEnteredText(int count, const std::string& x, const std::string& y)
{
    return "Punto " + std::to_string(count) + " inserito: x " + x + ", y " + y + ".";
}

std::string PointRefusedText(PointRefusal why, const std::string& x)
{
    switch (why) {
    case PointRefusal::SameAbscissa: return "Punto rifiutato: l'ascissa " + x + " è già inserita.";
    case PointRefusal::TableFull:
        return "Punto rifiutato: la tabella è piena, " + std::to_string(PointCapacity) + " punti.";
    case PointRefusal::None: break;
    }
    // Reached for None: with no refusal there is nothing to say.
    return std::string();
}

std::string NothingToApproximateText()
{
    return "Approssima: nessun punto inserito.";
}
