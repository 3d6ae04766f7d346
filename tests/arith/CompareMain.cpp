// SoftExtended against the x87 unit (and MPFR) on as many random operations
// as asked, for runs longer than the suite's:
//   extended_compare [--operations N] [--threads T] [--seed S] [--reference x87|mpfr|both]
// N operations of each kind; exits 1 on any mismatch.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Extended.h"
#include "FloatEnv.h"
#include "RandomComparison.h"

int main(int argc, char** argv)
{
    long long operations = 10000000;
    unsigned threads = 1;
    std::uint64_t seed = 1;
    std::string reference = "x87";
    for (int a = 1; a + 1 < argc; a += 2) {
        const std::string flag = argv[a];
        const char* value = argv[a + 1];
        // Read through strtod so that a count can be given as 1e9; a fraction is cut off.
        if (flag == "--operations")
            operations = static_cast<long long>(std::strtod(value, nullptr));
        else if (flag == "--threads")
            threads = static_cast<unsigned>(std::strtoul(value, nullptr, 10));
        else if (flag == "--seed")
            seed = std::strtoull(value, nullptr, 10);
        else if (flag == "--reference")
            reference = value;
        else {
            std::fprintf(stderr, "unknown option %s\n", flag.c_str());
            return 2;
        }
    }
    // At least one thread must do the work, so a count of zero becomes one.
    if (threads == 0)
        threads = 1;
    // Needed before any x87 arithmetic on this thread: X87Extended sets no rounding or precision
    // of its own and takes both from the control word.
    SetFloatEnvironment();
    long long mismatches = 0;
    for (Reference r : {Reference::X87, Reference::Mpfr}) {
        const bool wanted = reference == "both" || reference == (r == Reference::X87 ? "x87" : "mpfr");
        if (!wanted)
            continue;
        // A reference this processor lacks is reported and skipped; it adds no mismatches, so it
        // does not by itself change the exit status.
        if (!ReferenceAvailable(r)) {
            std::printf("%s: not on this processor\n", NameOf(r));
            continue;
        }
        for (Operation operation : kOperations) {
            // Wall-clock time for the whole comparison, not processor time summed over the
            // threads.
            const auto start = std::chrono::steady_clock::now();
            const ComparisonReport report = CompareRandomlyInParallel(operation, r, seed, operations, threads);
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            std::printf("%-5s %-15s %14lld operations %10lld mismatches %9.1f s\n", NameOf(r), NameOf(operation),
                        report.operations, report.mismatches, seconds);
            for (const std::string& e : report.examples)
                std::printf("      %s\n", e.c_str());
            // Shows each finished row at once, even when stdout is a pipe or a file and would
            // otherwise hold it back during a long run.
            std::fflush(stdout);
            mismatches += report.mismatches;
        }
    }
    // The count covers both references and all operations; status 2 is kept for an unknown option.
    return mismatches == 0 ? 0 : 1;
}
