// The replay script reader on any bytes. It must never crash and refuse only
// with EScriptError naming a line of the script. What it reads must agree
// with a second, plain reading: the script split at its line ends, a leading
// byte-order mark dropped, each line read on its own, numbered from 1. Each
// line must be taken or refused as a second reading of the line grammar
// (below, written with whole-string searches and strtoll) says, with the
// same action; and each action, written out again, must read back as itself.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <climits>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ReplayScript.h"

namespace {

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

bool Same(const ReplayAction& a, const ReplayAction& b)
{
    return a.kind == b.kind && a.line == b.line && a.x == b.x && a.y == b.y && a.name == b.name &&
           a.text == b.text;
}

// The action as a script line, ending in a carriage return: the reader drops
// one from every line, so a text that ends in one keeps it.
std::string Written(const ReplayAction& action)
{
    switch (action.kind) {
    case ReplayAction::Kind::Release:
        return "release " + std::to_string(action.x) + " " + std::to_string(action.y) + "\r";
    case ReplayAction::Kind::Set:
        return "set " + action.name + " " + action.text + "\r";
    case ReplayAction::Kind::Click:
        return "click " + action.name + "\r";
    }
    Fail("an action of no kind");
}

// The line grammar, read a second way:
//   blanks* ("#" anything)?                          nothing
//   blanks* "release" (blanks+ coordinate){2} blanks*
//   blanks* "click" blanks+ ButtonN blanks*          N in 1..4
//   blanks* "set" blanks+ EditN (blank text)?        N in 1..6, text anything
// blanks are spaces and tabs, a coordinate [+-]?[0-9]+ within 32 bits, and
// one carriage return at the end of the line is not part of it. A line
// holding a NUL byte is refused, whatever else it holds.
const char* const Blanks = " \t";

std::vector<std::string> SplitAtBlanks(const std::string& text)
{
    std::vector<std::string> words;
    std::size_t from = text.find_first_not_of(Blanks);
    while (from != std::string::npos) {
        const std::size_t end = text.find_first_of(Blanks, from);
        words.push_back(text.substr(from, end == std::string::npos ? std::string::npos : end - from));
        from = end == std::string::npos ? end : text.find_first_not_of(Blanks, end);
    }
    return words;
}

std::optional<std::int32_t> CoordinateOf(const std::string& word)
{
    const std::size_t digits = word[0] == '+' || word[0] == '-' ? 1 : 0;
    if (word.size() == digits || word.find_first_not_of("0123456789", digits) != std::string::npos)
        return std::nullopt;
    const std::size_t significant = word.find_first_not_of('0', digits);
    if (significant != std::string::npos && word.size() - significant > 10)
        return std::nullopt;
    const long long value = std::strtoll(word.c_str(), nullptr, 10);
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

bool OneOf(const std::string& name, const char* stem, char last)
{
    return name.size() == std::string(stem).size() + 1 && name.rfind(stem, 0) == 0 && name.back() >= '1' &&
           name.back() <= last;
}

// Nothing for a blank or comment line, the action, or "refused".
struct Expected {
    bool refused = false;
    std::optional<ReplayAction> action;
};

Expected ExpectedOf(std::string line, std::int64_t number)
{
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    Expected expected;
    if (line.find('\0') != std::string::npos) {
        expected.refused = true;
        return expected;
    }
    const std::vector<std::string> words = SplitAtBlanks(line);
    if (words.empty() || words[0][0] == '#')
        return expected;
    ReplayAction action;
    action.line = number;
    if (words[0] == "release" && words.size() == 3 && CoordinateOf(words[1]) && CoordinateOf(words[2])) {
        action.kind = ReplayAction::Kind::Release;
        action.x = *CoordinateOf(words[1]);
        action.y = *CoordinateOf(words[2]);
    } else if (words[0] == "click" && words.size() == 2 && OneOf(words[1], "Button", '4')) {
        action.kind = ReplayAction::Kind::Click;
        action.name = words[1];
    } else if (words[0] == "set" && words.size() >= 2 && OneOf(words[1], "Edit", '6')) {
        action.kind = ReplayAction::Kind::Set;
        action.name = words[1];
        const std::size_t nameAt = line.find(words[1], line.find("set") + 3);
        const std::size_t after = nameAt + words[1].size();
        action.text = after < line.size() ? line.substr(after + 1) : "";
    } else {
        expected.refused = true;
        return expected;
    }
    expected.action = action;
    return expected;
}

struct Reading {
    std::vector<ReplayAction> actions;
    std::optional<std::int64_t> badLine;
    std::string problem;
};

Reading PlainReading(std::string script)
{
    Reading reading;
    if (script.rfind("\xEF\xBB\xBF", 0) == 0)
        script.erase(0, 3);
    std::int64_t number = 0;
    std::size_t from = 0;
    while (from < script.size()) {
        std::size_t end = script.find('\n', from);
        if (end == std::string::npos)
            end = script.size();
        ++number;
        const std::string line = script.substr(from, end - from);
        const Expected expected = ExpectedOf(line, number);
        try {
            ReplayAction action;
            const bool taken = ReadReplayLine(line, number, action);
            if (expected.refused || taken != expected.action.has_value())
                Fail("line " + std::to_string(number) + " is " + (taken ? "taken" : "skipped") + ", the grammar " +
                     (expected.refused ? "refuses it" : taken ? "skips it" : "takes it"));
            if (taken && !Same(action, *expected.action))
                Fail("line " + std::to_string(number) + " reads as another action than the grammar's");
            if (taken)
                reading.actions.push_back(action);
        } catch (const EScriptError& error) {
            if (!expected.refused)
                Fail("line " + std::to_string(number) + " is refused (" + error.what() + "), the grammar " +
                     (expected.action ? "takes it" : "skips it"));
            if (error.Line() != number)
                Fail("line " + std::to_string(number) + " is refused as line " + std::to_string(error.Line()));
            reading.badLine = error.Line();
            reading.problem = error.what();
            for (const char c : reading.problem)
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
                    Fail("line " + std::to_string(number) + " is refused with a raw control character in its message");
            return reading;
        }
        from = end + 1;
    }
    return reading;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string script(reinterpret_cast<const char*>(data), size);
    Reading reading;
    try {
        std::istringstream in(script);
        reading.actions = ReadReplayScript(in);
    } catch (const EScriptError& error) {
        reading.badLine = error.Line();
        reading.problem = error.what();
    }
    const Reading plain = PlainReading(script);

    if (reading.badLine != plain.badLine || reading.problem != plain.problem)
        Fail("the script is refused at line " + std::to_string(reading.badLine.value_or(0)) + " (" + reading.problem +
             "), its lines one by one at line " + std::to_string(plain.badLine.value_or(0)) + " (" + plain.problem +
             ")");
    if (reading.badLine)
        return 0;
    if (reading.actions.size() != plain.actions.size())
        Fail(std::to_string(reading.actions.size()) + " actions, " + std::to_string(plain.actions.size()) +
             " from the lines one by one");
    for (std::size_t i = 0; i < reading.actions.size(); ++i) {
        const ReplayAction& action = reading.actions[i];
        if (!Same(action, plain.actions[i]))
            Fail("action " + std::to_string(i) + " differs from its line read alone");
        ReplayAction again;
        if (!ReadReplayLine(Written(action), action.line, again) || !Same(action, again))
            Fail("action " + std::to_string(i) + " (line " + std::to_string(action.line) +
                 ") does not read back as itself from '" + Written(action) + "'");
    }
    return 0;
}
