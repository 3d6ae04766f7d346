// SoftExtended against the x87 unit and against MPFR, bit for bit and fault
// for fault: first every pair of a table of edge values, then random
// operands of each operation.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "Apply.h"
#include "Extended.h"
#include "FloatEnv.h"
#include "RandomComparison.h"

namespace {
using Kind = SoftExtended::Kind;
constexpr std::uint64_t kTop = std::uint64_t{1} << 63;

// Significands at the edges (1, its neighbours, the largest, ties at 53 and
// 64 bits when shifted) at exponents where something changes: 0, the width
// of a significand and one or two beyond it, twice that, the ends of a
// double's normal and subnormal ranges, both signs; and the special values.
std::vector<SoftExtended> EdgeValues()
{
    const std::uint64_t significands[] = {
        kTop, kTop + 1, kTop + 2, ~std::uint64_t{0}, ~std::uint64_t{0} - 1,
        kTop | (std::uint64_t{1} << 10),            // 1 + 2^-53: a tie when stored
        kTop | (std::uint64_t{1} << 10) | 1,        // just above it
        kTop | (std::uint64_t{3} << 10),            // 1 + 3 * 2^-53
        kTop | (kTop >> 1),                         // 1.5
        0xFFFFFFFFFFFFF800u,                        // the largest double's significand
        0xAAAAAAAAAAAAAAABu,                        // a third
    };
    const int exponents[] = {0, -1, 1, 62, 63, 64, -63, -64, -65, -66, -127, -128, -129,
                             1023, 1024, -1022, -1023, -1074, -1075, -1076};
    std::vector<SoftExtended> values;
    for (std::uint64_t s : significands)
        for (int e : exponents)
            for (bool negative : {false, true})
                values.push_back(SoftExtended::Make(Kind::Finite, negative, s, e));
    for (bool negative : {false, true}) {
        values.push_back(SoftExtended::Make(Kind::Zero, negative));
        values.push_back(SoftExtended::Make(Kind::Infinite, negative));
    }
    values.push_back(SoftExtended::Make(Kind::NaN, false));
    return values;
}

std::vector<double> EdgeDoubles()
{
    std::vector<double> values;
    for (double d : {0.0, 1.0, DBL_MIN, DBL_TRUE_MIN, DBL_MIN - DBL_TRUE_MIN, DBL_MAX, 0.1, 1.0 + DBL_EPSILON,
                     std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        values.push_back(d);
        values.push_back(-d);
    }
    return values;
}

// Every reference there is on this processor.
std::vector<Reference> References()
{
    std::vector<Reference> references;
    for (Reference r : {Reference::X87, Reference::Mpfr})
        if (ReferenceAvailable(r))
            references.push_back(r);
    return references;
}

// Returns the number of mismatches, with the first few reported.
int ExpectSame(Reference reference, Operation operation, const Operands& in, int reported)
{
    const Outcome soft = Apply<SoftExtended>(operation, in);
    const Outcome expected = ApplyReference(reference, operation, in);
    if (soft == expected)
        return 0;
    if (reported < 10)
        ADD_FAILURE() << NameOf(operation) << "(" << Describe(in.a) << ", " << Describe(in.b) << ", " << in.d
                      << ", " << in.i << "): software " << Describe(soft) << ", " << NameOf(reference) << " "
                      << Describe(expected);
    return 1;
}

TEST(SoftExtendedEdges, EveryPairOfEdgeValuesAsTheReferences)
{
    SetFloatEnvironment();
    const std::vector<SoftExtended> values = EdgeValues();
    for (Reference reference : References()) {
        int mismatches = 0;
        for (Operation operation : kOperations) {
            if (operation == Operation::FromDouble || operation == Operation::FromInt32)
                continue;
            for (const SoftExtended& a : values) {
                if (!IsBinary(operation)) {
                    mismatches += ExpectSame(reference, operation, Operands{a, a}, mismatches);
                    continue;
                }
                for (const SoftExtended& b : values)
                    mismatches += ExpectSame(reference, operation, Operands{a, b}, mismatches);
            }
        }
        EXPECT_EQ(mismatches, 0) << NameOf(reference);
    }
}

TEST(SoftExtendedEdges, ConversionsAsTheReferences)
{
    SetFloatEnvironment();
    for (Reference reference : References()) {
        int mismatches = 0;
        for (double d : EdgeDoubles())
            mismatches += ExpectSame(reference, Operation::FromDouble, Operands{{}, {}, d}, mismatches);
        for (std::int32_t i : {0, 1, -1, 3, 1 << 30, 2147483647, -2147483647 - 1})
            mismatches += ExpectSame(reference, Operation::FromInt32, Operands{{}, {}, 0, i}, mismatches);
        EXPECT_EQ(mismatches, 0) << NameOf(reference);
    }
}

// Operations of each kind on random operands (OperandSource.h): 10^7 against
// the x87 unit, fewer against the slower MPFR. `extended_compare` runs more.
long long RandomCount(Reference reference)
{
    return reference == Reference::X87 ? 10000000 : 2000000;
}

class SoftExtendedRandom : public testing::TestWithParam<std::tuple<Reference, Operation>> {};

TEST_P(SoftExtendedRandom, MatchesTheReference)
{
    const auto [reference, operation] = GetParam();
    if (!ReferenceAvailable(reference))
        GTEST_SKIP() << NameOf(reference) << " is not on this processor";
    SetFloatEnvironment();
    const ComparisonReport report =
        CompareRandomly(operation, reference, 20260101 + static_cast<std::uint64_t>(operation), RandomCount(reference));
    std::string examples;
    for (const std::string& e : report.examples)
        examples += "\n  " + e;
    EXPECT_EQ(report.mismatches, 0) << "of " << report.operations << examples;
}

std::string CaseName(const testing::TestParamInfo<std::tuple<Reference, Operation>>& info)
{
    std::string name = std::string(NameOf(std::get<0>(info.param))) + "_" + NameOf(std::get<1>(info.param));
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Operations, SoftExtendedRandom,
                         testing::Combine(testing::Values(Reference::X87, Reference::Mpfr),
                                          testing::ValuesIn(kOperations)),
                         CaseName);
}  // namespace
