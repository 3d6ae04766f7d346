#pragma once
// The scripts interpolazione-replay runs: one user action a line, in the
// language ReplayLanguage.txt describes (the text `interpolazione-replay
// --help` prints and its manual page shows).
#include <cstdint>
#include <istream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct ReplayAction {
    enum class Kind { Release, Set, Click };
    Kind kind = Kind::Release;
    std::int64_t line = 0; // in the script, from 1
    std::int32_t x = 0;    // Release
    std::int32_t y = 0;    // Release
    std::string name;      // Set: the field; Click: the button
    std::string text;      // Set
};

// A line that is not an action; the message names what is wrong with it,
// with the line's words as EscapeForMessage shows them.
class EScriptError : public std::runtime_error {
public:
    EScriptError(std::int64_t line, const std::string& problem) : std::runtime_error(problem), line_(line) {}
    std::int64_t Line() const { return line_; }

private:
    std::int64_t line_;
};

// The one action of a line, or none for a comment or blank line.
// Raises EScriptError for anything else.
bool ReadReplayLine(const std::string& line, std::int64_t number, ReplayAction& action);

// Every action of the script, in order. The whole script is read before any
// of it is run, so a bad line stops a script before it has done anything.
std::vector<ReplayAction> ReadReplayScript(std::istream& script);

// The text as a message shows it: a backslash, control characters (C0, DEL
// and C1) and bytes that are not UTF-8 written as escapes ("\\", "\t",
// "\x1b", "\u0085"), so that nothing of a script or a path can act on the
// terminal the message reaches, nor end the message early.
std::string EscapeForMessage(std::string_view text);
