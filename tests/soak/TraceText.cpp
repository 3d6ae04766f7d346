/*
 * Turns strings, points, buttons and modifiers into short text for traces and failure messages,
 * each function on its own and without shared state.
 */
#include "TraceText.h"

#include <QString>
#include <cstdio>
#include <sstream>
#include <utility>

std::string Quoted(const std::string& text)
{
    // Bytes that are not UTF-8 do not survive the trip through QString, so a difference marks the
    // whole text as invalid.
    const bool utf8 = QString::fromStdString(text).toStdString() == text;
    std::string shown = "\"";
    for (const char c : text) {
        // Where char is signed, a byte such as 0xe9 would be negative and pass for a control
        // character.
        const auto byte = static_cast<unsigned char>(c);
        // The quote and the backslash become \x22 and \x5c, so the closing quote stays
        // unambiguous.
        if (byte < 0x20 || byte == 0x7f || (byte >= 0x80 && !utf8) || c == '"' || c == '\\') {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            shown += escaped;
        } else {
            shown += c;
        }
    }
    return shown + "\"";
}

std::string PointText(QPoint at)
{
    std::ostringstream text;
    text << "(" << at.x() << ", " << at.y() << ")";
    return text.str();
}

const char* ButtonName(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return "left";
    case Qt::RightButton: return "right";
    case Qt::MiddleButton: return "middle";
    case Qt::BackButton: return "back";
    // A button without a case above also reads "forward".
    default: return "forward";
    }
}

std::string ModifiersText(Qt::KeyboardModifiers modifiers)
{
    std::string text;
    for (const auto& [modifier, name] : {std::pair{Qt::ShiftModifier, "Shift"}, std::pair{Qt::ControlModifier, "Ctrl"},
                                         std::pair{Qt::AltModifier, "Alt"}, std::pair{Qt::MetaModifier, "Meta"}})
        if (modifiers & modifier)
            text += std::string("+") + name;
    return text;
}
