#include "ReplayScript.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <string_view>

namespace {

constexpr std::array<const char*, 6> FieldNames = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"};
constexpr std::array<const char*, 4> ButtonNames = {"Button1", "Button2", "Button3", "Button4"};
// UTF-8's byte-order mark, which some editors put at the start of a file.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

template <std::size_t N>
bool IsOneOf(const std::string& name, const std::array<const char*, N>& names)
{
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return name == n; });
}

// Splits at runs of blanks.
std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsBlank(text[i]))
            ++i;
        const std::size_t start = i;
        while (i < text.size() && !IsBlank(text[i]))
            ++i;
        if (i > start)
            words.push_back(text.substr(start, i - start));
    }
    return words;
}

std::int32_t Coordinate(const std::string& word, std::int64_t line)
{
    // An optional sign and decimal digits, nothing else.
    const std::size_t digitsFrom = word[0] == '+' || word[0] == '-' ? 1 : 0;
    const bool digits = digitsFrom < word.size() &&
                        std::all_of(word.begin() + static_cast<std::ptrdiff_t>(digitsFrom), word.end(),
                                    [](char c) { return c >= '0' && c <= '9'; });
    if (!digits)
        throw EScriptError(line, "'" + word + "' is not a whole number of pixels");
    long long value = 0;
    const char* first = word.data() + (word[0] == '+' ? 1 : 0);  // from_chars takes '-' only
    const char* last = word.data() + word.size();
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last || value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        throw EScriptError(line, "'" + word + "' is beyond the 32-bit range of a pixel coordinate");
    return static_cast<std::int32_t>(value);
}

void ReadRelease(const std::vector<std::string>& words, std::int64_t line, ReplayAction& action)
{
    if (words.size() < 3)
        throw EScriptError(line, "release needs two whole numbers: release X Y");
    if (words.size() > 3)
        throw EScriptError(line, "extra words after release X Y: '" + words[3] +
                                     "' (a comment takes a line of its own)");
    action.kind = ReplayAction::Kind::Release;
    action.x = Coordinate(words[1], line);
    action.y = Coordinate(words[2], line);
}

void ReadClick(const std::vector<std::string>& words, std::int64_t line, ReplayAction& action)
{
    if (words.size() < 2)
        throw EScriptError(line, "click needs a button: click Button1 to Button4");
    if (!IsOneOf(words[1], ButtonNames))
        throw EScriptError(line, "'" + words[1] + "' is not a button: click takes Button1 to Button4");
    if (words.size() > 2)
        throw EScriptError(line, "extra words after click " + words[1] + ": '" + words[2] +
                                     "' (a comment takes a line of its own)");
    action.kind = ReplayAction::Kind::Click;
    action.name = words[1];
}

// rest: the line after the word "set".
void ReadSet(const std::string& rest, std::int64_t line, ReplayAction& action)
{
    std::size_t i = 0;
    while (i < rest.size() && IsBlank(rest[i]))
        ++i;
    const std::size_t start = i;
    while (i < rest.size() && !IsBlank(rest[i]))
        ++i;
    const std::string name = rest.substr(start, i - start);
    if (name.empty())
        throw EScriptError(line, "set needs a field and its text: set NAME TEXT");
    if (!IsOneOf(name, FieldNames))
        throw EScriptError(line, "'" + name + "' is not a field: set takes Edit1 to Edit6");
    action.kind = ReplayAction::Kind::Set;
    action.name = name;
    // The text is all that follows the one blank after the name.
    action.text = i < rest.size() ? rest.substr(i + 1) : std::string();
}

}  // namespace

bool ReadReplayLine(const std::string& raw, std::int64_t number, ReplayAction& action)
{
    std::string line = raw;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();  // a script saved with Windows line ends
    std::size_t i = 0;
    while (i < line.size() && IsBlank(line[i]))
        ++i;
    if (i == line.size() || line[i] == '#')
        return false;
    std::size_t end = i;
    while (end < line.size() && !IsBlank(line[end]))
        ++end;
    const std::string verb = line.substr(i, end - i);

    action = ReplayAction();
    action.line = number;
    if (verb == "set")
        ReadSet(line.substr(end), number, action);
    else if (verb == "release")
        ReadRelease(Words(line), number, action);
    else if (verb == "click")
        ReadClick(Words(line), number, action);
    else
        throw EScriptError(number, "unknown action '" + verb + "': the actions are release X Y, set NAME TEXT "
                                   "and click NAME");
    return true;
}

std::vector<ReplayAction> ReadReplayScript(std::istream& script)
{
    std::vector<ReplayAction> actions;
    std::string line;
    std::int64_t number = 0;
    while (std::getline(script, line)) {
        ++number;
        if (number == 1 && line.starts_with(ByteOrderMark))
            line.erase(0, ByteOrderMark.size());
        ReplayAction action;
        if (ReadReplayLine(line, number, action))
            actions.push_back(std::move(action));
    }
    return actions;
}
