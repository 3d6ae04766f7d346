#pragma once
// How the random use of the window writes what it did and what it found.
#include <QPoint>
#include <Qt>
#include <string>

// A text in double quotes, its control characters escaped, and all its bytes
// beyond ASCII when it is not UTF-8.
std::string Quoted(const std::string& text);

std::string PointText(QPoint at);
const char* ButtonName(Qt::MouseButton button);
// "+Shift+Ctrl" and so on; empty without modifiers.
std::string ModifiersText(Qt::KeyboardModifiers modifiers);
