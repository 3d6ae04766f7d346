/*
 * Reads the environment afresh at each call and falls back to built-in amounts when a variable is
 * unset or empty. Seeds and counts share one strict parser, which ends the process with status 2
 * on bad text, so a caller gets a usable value or no return at all.
 */
#include "SoakSettings.h"

#include <charconv>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

namespace {

const std::vector<std::uint64_t> DefaultSeeds = {1, 2, 3};
constexpr int DefaultActions = 2000;
constexpr int DefaultApprossima = 1000;

[[noreturn]] void BadSetting(const char* name, std::string_view value)
{
    std::cerr << name << "='" << value << "' is not a number (see tests/soak/SoakSettings.h)\n";
    std::exit(2);
}

std::uint64_t Number(const char* name, std::string_view text)
{
    std::uint64_t value = 0;
    // Takes decimal digits only: a sign or a leading blank fails, and the test of `end` refuses a
    // tail, as in "12x".
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        BadSetting(name, text);
    return value;
}

int Count(const char* name, int fallback)
{
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0')
        return fallback;
    const std::uint64_t value = Number(name, text);
    // The bound fits an int, so the cast below loses nothing.
    if (value > 100'000'000)
        BadSetting(name, text);
    return static_cast<int>(value);
}

}  // namespace

std::vector<std::uint64_t> SoakSeeds()
{
    const char* text = std::getenv("SOAK_SEED");
    if (text == nullptr || *text == '\0')
        return DefaultSeeds;
    std::vector<std::uint64_t> seeds;
    std::string_view rest = text;
    for (;;) {
        const std::size_t comma = rest.find(',');
        // Without a comma, substr takes all that is left. An empty piece, as in "1,,2" or after a
        // last comma, is refused.
        seeds.push_back(Number("SOAK_SEED", rest.substr(0, comma)));
        if (comma == std::string_view::npos)
            return seeds;
        rest.remove_prefix(comma + 1);
    }
}

int SoakActions()
{
    return Count("SOAK_ACTIONS", DefaultActions);
}

bool SoakTrace()
{
    const char* text = std::getenv("SOAK_TRACE");
    // Text other than exactly "0" turns tracing on, even "no" or "00".
    return text != nullptr && *text != '\0' && std::string_view(text) != "0";
}

int SoakApprossima()
{
    return Count("SOAK_APPROSSIMA", DefaultApprossima);
}
