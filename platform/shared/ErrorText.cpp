#include "ErrorText.h"

std::string ErrorBoxText(const std::string& message)
{
    if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.'))
        return message + ".";
    return message;
}

namespace {
bool StartsCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// The byte where character `index` (from 0) begins, or the size.
std::size_t CharacterStart(const std::string& text, std::size_t index)
{
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (StartsCharacter(text[i]) && seen++ == index)
            return i;
    return text.size();
}
}  // namespace

std::string ErrorBoxShownText(const std::string& text)
{
    std::size_t characters = 0;
    for (const char byte : text)
        characters += StartsCharacter(byte) ? 1 : 0;
    if (characters <= ErrorBoxMaxCharacters)
        return text;
    // Most of the room for the beginning, which quotes what was typed; the
    // end keeps the message's own words.
    const std::size_t kept = ErrorBoxMaxCharacters - 1;
    const std::size_t head = kept * 2 / 3;
    const std::size_t tail = kept - head;
    return text.substr(0, CharacterStart(text, head)) + "\u2026" + text.substr(CharacterStart(text, characters - tail));
}
