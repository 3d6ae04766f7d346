/*
 * Puts one operation's random operands through SoftExtended and through a reference, and reports
 * how many outcomes differ, with a few written out. A seed and a count fix a serial run, since the
 * operands come from an OperandSource made for that run. The parallel form shares the count among
 * threads that each fill a report of their own, then joins them and adds up.
 */
#include "RandomComparison.h"

#include <thread>

#include "Apply.h"
#include "OperandSource.h"

namespace {
constexpr std::size_t kExamples = 5;

std::string Example(Operation operation, const Operands& in, const Outcome& soft, const Outcome& reference)
{
    std::string operands;
    if (operation == Operation::FromDouble)
        operands = std::to_string(in.d);
    else if (operation == Operation::FromInt32)
        operands = std::to_string(in.i);
    else
        operands = Describe(in.a) + (IsBinary(operation) ? ", " + Describe(in.b) : "");
    return std::string(NameOf(operation)) + "(" + operands + "): software " + Describe(soft) + ", reference " +
           Describe(reference);
}
}  // namespace

Outcome ApplyReference([[maybe_unused]] Reference reference, Operation operation, const Operands& in)
{
#if defined(X87_EXTENDED_AVAILABLE)
    // In a build without X87Extended this branch is gone and every reference is answered by MPFR,
    // so ask ReferenceAvailable first.
    if (reference == Reference::X87)
        return Apply<X87Extended>(operation, in);
#endif
    return ApplyMpfr(operation, in);
}

bool ReferenceAvailable(Reference reference)
{
#if defined(X87_EXTENDED_AVAILABLE)
    return reference == Reference::X87 || reference == Reference::Mpfr;
#else
    return reference == Reference::Mpfr;
#endif
}

const char* NameOf(Reference reference)
{
    return reference == Reference::X87 ? "x87" : "MPFR";
}

ComparisonReport CompareRandomly(Operation operation, Reference reference, std::uint64_t seed, long long count)
{
    ComparisonReport report;
    OperandSource source(seed);
    for (long long k = 0; k < count; ++k) {
        const Operands in = source.Next(operation);
        const Outcome soft = Apply<SoftExtended>(operation, in);
        const Outcome expected = ApplyReference(reference, operation, in);
        ++report.operations;
        if (soft == expected)
            continue;
        ++report.mismatches;
        // Later mismatches are still counted, just not described.
        if (report.examples.size() < kExamples)
            report.examples.push_back(Example(operation, in, soft, expected));
    }
    return report;
}

ComparisonReport CompareRandomlyInParallel(Operation operation, Reference reference, std::uint64_t seed,
                                           long long count, unsigned threads)
{
    // Full size before a thread starts: each worker writes only its own element, so no lock is
    // needed.
    std::vector<ComparisonReport> reports(threads);
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        // The remainder goes to the first threads: 10 over 4 gives 3, 3, 2, 2.
        const long long share = count / threads + (t < count % threads ? 1 : 0);
        // t and share are copied because they change with each pass; the rest outlives the
        // workers, which are joined below.
        workers.emplace_back([&, t, share] {
            reports[t] = CompareRandomly(operation, reference, seed * 1000003 + t, share);
        });
    }
    ComparisonReport total;
    for (unsigned t = 0; t < threads; ++t) {
        // Joining in index order makes the examples kept independent of which thread ends first.
        workers[t].join();
        total.operations += reports[t].operations;
        total.mismatches += reports[t].mismatches;
        for (const std::string& e : reports[t].examples)
            if (total.examples.size() < kExamples)
                total.examples.push_back(e);
    }
    return total;
}
