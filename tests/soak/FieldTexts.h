#pragma once
// Texts a user may leave in the zoom and colour fields: whole numbers in
// every form StrToInt reads, and the near misses it has to refuse.
#include <random>
#include <string>

using SoakRandom = std::mt19937_64;

// Mostly small to moderate zooms, since a sweep's work grows with the zoom;
// some zero, negative and huge ones (whose fivefold wraps), refused texts
// and the empty field.
std::string RandomZoomText(SoakRandom& random);

// Mostly 0 to 255; some beyond a byte and negative, refused texts and the
// empty field.
std::string RandomColourText(SoakRandom& random);

// Whether the text holds a control character (tab, line feed, NUL, DEL):
// such a text cannot be typed into a field, only set.
bool HasControlCharacter(const std::string& text);
