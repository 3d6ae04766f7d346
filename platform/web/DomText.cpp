/*
 * Copies an element's text into a string and frees the page's buffer; null gives an empty string.
 */
#include "DomText.h"

#include <cstdlib>
#include <memory>

#include "Dom.h"

std::string DomText(int element)
{
    const std::unique_ptr<char, decltype(&std::free)> text(DomGetText(element), &std::free);
    return text ? std::string(text.get()) : std::string();
}
