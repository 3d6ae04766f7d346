#pragma once
// The text the error box shows for an error's message.
#include <string>

// The message with a full stop appended when its last character sorts after
// "." (compared as unsigned bytes, so a message ending in any letter, digit or
// non-ASCII character gets one, one ending in "." or "!" does not).
std::string ErrorBoxText(const std::string& message);
