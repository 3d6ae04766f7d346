/*
 * Turns script text into a list of actions, or into an EScriptError that carries the number of the
 * bad line. ReadReplayScript counts the lines and hands each to ReadReplayLine, which chooses a
 * reader by the line's first word; that reader checks the remaining words and fills in the action.
 * Words quoted in an error pass through EscapeForMessage on the way. No state is kept between
 * calls, so a caller may feed lines one at a time if it keeps its own count.
 */
#include "ReplayScript.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <string_view>

namespace {

// The error messages below spell out these ranges by hand, so a change here needs the same change
// there.
constexpr std::array<const char*, 6> FieldNames = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"};
constexpr std::array<const char*, 4> ButtonNames = {"Button1", "Button2", "Button3", "Button4"};
// UTF-8's byte-order mark, which some editors put at the start of a file.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// A word of a bad line, as its message shows it.
std::string Quoted(const std::string& word)
{
    return "'" + EscapeForMessage(word) + "'";
}

// The length of the UTF-8 sequence of a code point from U+00A0 up at the
// start of `text`, or 0 where none starts there.
std::size_t PrintableSequence(std::string_view text)
{
    // Past the end this gives 0, which no continuation range admits, so a sequence cut short is
    // refused without separate length checks.
    const auto byte = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
    const auto continues = [&](std::size_t i, unsigned low = 0x80, unsigned high = 0xBF) {
        return byte(i) >= low && byte(i) <= high;
    };
    const unsigned lead = byte(0);
    if (lead == 0xC2)
        return continues(1, 0xA0) ? 2 : 0;  // below U+00A0: C1 controls
    if (lead >= 0xC3 && lead <= 0xDF)
        return continues(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        // E0 80 80 would be an overlong NUL, and ED A0 80 the surrogate U+D800; the narrower range
        // of the second byte shuts out both.
        const bool second = lead == 0xE0 ? continues(1, 0xA0) : lead == 0xED ? continues(1, 0x80, 0x9F) : continues(1);
        return second && continues(2) ? 3 : 0;  // no overlong forms, no surrogates
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        // F0 must be followed by at least 90 to reach U+10000, and F4 by at most 8F to stay within
        // U+10FFFF.
        const bool second = lead == 0xF0 ? continues(1, 0x90) : lead == 0xF4 ? continues(1, 0x80, 0x8F) : continues(1);
        return second && continues(2) && continues(3) ? 4 : 0;
    }
    return 0;
}

template <std::size_t N>
bool IsOneOf(const std::string& name, const std::array<const char*, N>& names)
{
    // Compares whole names, case included: "edit1" is no field.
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
        // Blanks at the end of the text leave nothing between start and i, so no empty word is
        // ever returned.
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
        throw EScriptError(line, Quoted(word) + " is not a whole number of pixels");
    long long value = 0;
    const char* first = word.data() + (word[0] == '+' ? 1 : 0);  // from_chars takes '-' only
    const char* last = word.data() + word.size();
    // With the digits checked above, a failure here means the number is too large. The error must
    // be tested as well as the value: 99999999999999999999 overflows long long and leaves value at
    // 0, which would pass as a coordinate.
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last || value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        throw EScriptError(line, Quoted(word) + " is beyond the 32-bit range of a pixel coordinate");
    return static_cast<std::int32_t>(value);
}

void ReadRelease(const std::vector<std::string>& words, std::int64_t line, ReplayAction& action)
{
    if (words.size() < 3)
        throw EScriptError(line, "release needs two whole numbers: release X Y");
    if (words.size() > 3)
        throw EScriptError(line, "extra words after release X Y: " + Quoted(words[3]) +
                                     " (a comment takes a line of its own)");
    action.kind = ReplayAction::Kind::Release;
    // A bad number throws with the action partly filled in, so after an exception the action is
    // not to be used.
    action.x = Coordinate(words[1], line);
    action.y = Coordinate(words[2], line);
}

void ReadClick(const std::vector<std::string>& words, std::int64_t line, ReplayAction& action)
{
    if (words.size() < 2)
        throw EScriptError(line, "click needs a button: click Button1 to Button4");
    // Tested before the word count, so "click Button9 now" is told about Button9 and not about the
    // extra word.
    if (!IsOneOf(words[1], ButtonNames))
        throw EScriptError(line, Quoted(words[1]) + " is not a button: click takes Button1 to Button4");
    if (words.size() > 2)
        throw EScriptError(line, "extra words after click " + words[1] + ": " + Quoted(words[2]) +
                                     " (a comment takes a line of its own)");
    action.kind = ReplayAction::Kind::Click;
    action.name = words[1];
}

// rest: the line after the word "set".
void ReadSet(const std::string& rest, std::int64_t line, ReplayAction& action)
{
    // rest is empty or starts with the blank that ended "set".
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
        throw EScriptError(line, Quoted(name) + " is not a field: set takes Edit1 to Edit6");
    action.kind = ReplayAction::Kind::Set;
    // Further blanks belong to the text: "set Edit1", two blanks and "2" give a blank and "2".
    // With nothing after the name the text is empty, which clears the field.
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
    // A script is text: a NUL byte is no part of any action, and a message
    // that quoted it would end there.
    if (const std::size_t nul = line.find('\0'); nul != std::string::npos)
        throw EScriptError(number, "a NUL byte at byte " + std::to_string(nul + 1) + " of the line: a script is text");
    std::size_t i = 0;
    while (i < line.size() && IsBlank(line[i]))
        ++i;
    // Only a '#' that comes first makes a comment; "set Edit1 #5" sets the text "#5". The action
    // is left untouched when false is returned.
    if (i == line.size() || line[i] == '#')
        return false;
    std::size_t end = i;
    while (end < line.size() && !IsBlank(line[end]))
        ++end;
    const std::string verb = line.substr(i, end - i);

    // Clears what an earlier line may have left in a reused action.
    action = ReplayAction();
    action.line = number;
    // set gets the raw remainder because splitting into words would lose the blanks of its text.
    if (verb == "set")
        ReadSet(line.substr(end), number, action);
    else if (verb == "release")
        ReadRelease(Words(line), number, action);
    else if (verb == "click")
        ReadClick(Words(line), number, action);
    else
        throw EScriptError(number, "unknown action " + Quoted(verb) + ": the actions are release X Y, set NAME TEXT "
                                   "and click NAME");
    return true;
}

std::vector<ReplayAction> ReadReplayScript(std::istream& script)
{
    std::vector<ReplayAction> actions;
    std::string line;
    std::int64_t number = 0;
    // A read error ends this loop just as the end of the script does, unless the caller has made
    // the stream throw on badbit.
    while (std::getline(script, line)) {
        // Blank and comment lines count too, so the number matches the one an editor shows.
        ++number;
        if (number == 1 && line.starts_with(ByteOrderMark))
            line.erase(0, ByteOrderMark.size());
        ReplayAction action;
        if (ReadReplayLine(line, number, action))
            actions.push_back(std::move(action));
    }
    return actions;
}

std::string EscapeForMessage(std::string_view text)
{
    static constexpr char Hex[] = "0123456789abcdef";
    std::string shown;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\\') {
            // Doubled so that a backslash typed in the script cannot be mistaken for the start of
            // an escape.
            shown += "\\\\";
        } else if (c == '\t') {
            shown += "\\t";
        } else if (c == '\r') {
            shown += "\\r";
        } else if (c == '\n') {
            shown += "\\n";
        } else if (c >= 0x20 && c < 0x7F) {
            shown += static_cast<char>(c);
        } else if (const std::size_t length = c >= 0x80 ? PrintableSequence(text.substr(i)) : 0; length > 0) {
            shown.append(text.substr(i, length));
            i += length;
            continue;
        } else if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) < 0xA0) {
            // A C1 control, U+0080 to U+009F, written as its code point.
            const unsigned char low = static_cast<unsigned char>(text[i + 1]);
            shown += "\\u00";
            shown += Hex[low >> 4];
            shown += Hex[low & 15];
            i += 2;
            continue;
        } else {
            // Escapes one byte and resumes at the next, so a broken sequence does not swallow the
            // readable character after it.
            shown += "\\x";
            shown += Hex[c >> 4];
            shown += Hex[c & 15];
        }
        ++i;
    }
    return shown;
}
