#pragma once
// The scripts interpolazione-replay runs: one user action a line.
//
//   # a comment takes a line of its own; blank lines are skipped
//   release X Y      a mouse release over the plot at surface pixel (X, Y)
//   set NAME TEXT    the text of the field NAME (Edit1 to Edit6) becomes TEXT:
//                    everything after the one space that follows NAME, taken
//                    as it is (it may be empty, or hold spaces and '#')
//   click NAME       a click on the button NAME (Button1 to Button4)
//
// X and Y are any 32-bit integers, also outside the plot. A byte-order mark
// at the start of the script is skipped, and so is the carriage return of a
// line that ends in one.
#include <cstdint>
#include <istream>
#include <stdexcept>
#include <string>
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

// A line that is not an action; the message names what is wrong with it.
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
