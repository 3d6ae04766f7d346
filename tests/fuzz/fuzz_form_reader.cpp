// The form-description reader on any bytes: it must never crash or hang, and
// must either give a tree whose every line number lies in the text, or raise
// EFormError naming a line of the text, its message beginning
// "Form description, line <n>: " with the problem after it. Any other
// exception escapes and is reported as a crash.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "FormReader.h"

namespace {

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "ReadFormDescription: %s\n", what.c_str());
    std::abort();
}

void CheckLine(int line, int lineCount, const std::string& where)
{
    if (line < 1 || line > lineCount)
        Fail(where + " has line " + std::to_string(line) + " of " + std::to_string(lineCount));
}

// What a successful read promises: names present, lines in the text, each
// property once per block, integers within 32 bits, nesting bounded.
void CheckObject(const FormObject& object, int lineCount, int depth)
{
    if (depth > 16)
        Fail("blocks nested " + std::to_string(depth) + " deep were accepted");
    if (object.name.empty() || object.className.empty())
        Fail("a block without a name or a class");
    CheckLine(object.line, lineCount, "block '" + object.name + "'");
    std::set<std::string> seen;
    for (const FormProperty& property : object.properties) {
        const std::string where = "property '" + property.name + "' of '" + object.name + "'";
        CheckLine(property.line, lineCount, where);
        if (!seen.insert(property.name).second)
            Fail(where + " is given twice");
        if (property.value.kind == FormValue::Kind::Integer
            && (property.value.integer < INT32_MIN || property.value.integer > UINT32_MAX))
            Fail(where + " holds " + std::to_string(property.value.integer));
    }
    for (const FormObject& child : object.children) {
        if (child.line < object.line)
            Fail("block '" + child.name + "' starts before its parent '" + object.name + "'");
        CheckObject(child, lineCount, depth + 1);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The last line need not end with a newline; the end of the text is on it.
    const int lineCount = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    try {
        CheckObject(ReadFormDescription(text), lineCount, 1);
    } catch (const EFormError& error) {
        CheckLine(error.Line(), lineCount, "the error \"" + error.Message() + "\"");
        const std::string prefix = "Form description, line " + std::to_string(error.Line()) + ": ";
        const std::string message = error.Message();
        if (message.size() <= prefix.size() || message.compare(0, prefix.size(), prefix) != 0)
            Fail("message \"" + message + "\" does not begin \"" + prefix + "\" and a problem");
    }
    return 0;
}
