#pragma once
// The text the error box shows for an error's message.
#include <cstddef>
#include <string>

// The message with a full stop appended when its last character sorts after
// "." (compared as unsigned bytes, so a message ending in any letter, digit or
// non-ASCII character gets one, one ending in "." or "!" does not).
std::string ErrorBoxText(const std::string& message);

// The error box shows at most this many characters of its text.
constexpr std::size_t ErrorBoxMaxCharacters = 300;

// The text as the error box shows it: whole, or, when it is longer than
// ErrorBoxMaxCharacters characters, its beginning and its end around an
// ellipsis, cut between whole UTF-8 characters.
std::string ErrorBoxShownText(const std::string& text);
