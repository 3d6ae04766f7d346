#pragma once
// The largest of many enclosed values, to 17 correct digits: the enclosures
// of the first precision where their texts agree, else those of the
// candidates (the values whose enclosure reaches above every other's lowest
// end) again in the higher precisions. The last resort, which no table has
// needed, is the middle of the third precision's enclosure.
#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

#include "HighPrecision.h"

struct SettledMaximum {
    Rational low;
    Rational high;
    std::vector<std::string> texts;  // the maximum times each scale
};

template <class F>
Interval<F> MaximumOf(const std::vector<Interval<F>>& values, std::vector<std::size_t>& candidates)
{
    Interval<F> result = values.front();
    for (const Interval<F>& v : values) {
        if (v.low > result.low)
            result.low = v.low;
        if (v.high > result.high)
            result.high = v.high;
    }
    std::vector<std::size_t> kept;
    for (std::size_t k = 0; k < values.size(); ++k)
        if (values[k].high >= result.low)
            kept.push_back(candidates[k]);
    candidates = std::move(kept);
    return result;
}

// The texts of value times each scale where both ends give the same.
inline bool SettledTexts(const Rational& low, const Rational& high, const std::vector<Rational>& scales,
                         std::vector<std::string>& texts)
{
    texts.clear();
    for (const Rational& scale : scales) {
        std::string text = ExactToStr(low * scale);
        if (low != high && ExactToStr(high * scale) != text)
            return false;
        texts.push_back(std::move(text));
    }
    return true;
}

// The exact value, where one can be had: its own enclosure.
inline Rational ExactRational(const Rational& value) { return value; }

// Where no exact value can be had (a transcendental one).
struct NoExactValue {
    Interval<Rational> operator()(std::size_t) const { return {}; }
};

// at128(k), at256(k), at512(k): the k-th value's enclosure in each
// precision, k < count (count > 0); exact(k), unless it is NoExactValue, the
// value itself (an interval of one point). Only the first is asked of every
// value.
template <class At128, class At256, class At512, class Exact = NoExactValue>
SettledMaximum SettledMaximumOf(std::size_t count, const std::vector<Rational>& scales, const At128& at128,
                                const At256& at256, const At512& at512, const Exact& exact = Exact())
{
    std::vector<std::size_t> candidates(count);
    for (std::size_t k = 0; k < count; ++k)
        candidates[k] = k;
    SettledMaximum result;
    const auto settle = [&](const auto& at) {
        using Value = decltype(at(std::size_t{0}));
        std::vector<Value> values;
        values.reserve(candidates.size());
        for (std::size_t k : candidates)
            values.push_back(at(k));
        const Value maximum = MaximumOf(values, candidates);
        result.low = ExactRational(maximum.low);
        result.high = ExactRational(maximum.high);
        return SettledTexts(result.low, result.high, scales, result.texts);
    };
    if (settle(at128) || settle(at256) || settle(at512))
        return result;
    if constexpr (!std::is_same_v<Exact, NoExactValue>)
        if (settle(exact))
            return result;
    const Rational middle = (result.low + result.high) / 2;
    result.texts.clear();
    for (const Rational& scale : scales)
        result.texts.push_back(ExactToStr(middle * scale));
    return result;
}
