#pragma once
// Texts from the page.
#include <string>

// The text of an element (see DomGetText).
std::string DomText(int element);
