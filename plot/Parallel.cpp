#include "Parallel.h"

#include <exception>
#include <thread>
#include <vector>

#ifdef __linux__
#include <sched.h>
#endif

#include "FloatEnv.h"

namespace {
unsigned CountUsableCores()
{
    unsigned cores = std::thread::hardware_concurrency();
#ifdef __linux__
    // hardware_concurrency counts the machine's cores, not those this
    // process is allowed on (taskset, containers).
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
        const int count = CPU_COUNT(&allowed);
        if (count > 0 && (cores == 0 || static_cast<unsigned>(count) < cores))
            cores = static_cast<unsigned>(count);
    }
#endif
    return cores == 0 ? 1 : cores;
}
}  // namespace

// Counted once: every sweep asks, and the answer is a system call or two on
// Linux and, under Wine, round trips to its server (GetProcessAffinityMask,
// GetSystemInfo), some ten microseconds, as long as a whole sweep at high
// zoom. Cores allowed or taken away while the program runs change only how
// many threads a sweep starts, never what it draws.
unsigned UsableCores()
{
    static const unsigned cores = CountUsableCores();
    return cores;
}

void RunInParallel(unsigned parts, const std::function<void(unsigned)>& work)
{
    std::vector<std::thread> threads;
    unsigned inlineFrom = parts == 0 ? 0 : parts - 1;
    threads.reserve(inlineFrom);
    for (unsigned part = 0; part < inlineFrom; ++part) {
        try {
            threads.emplace_back([&work, part] {
                SetFloatEnvironment();
                work(part);
            });
        } catch (const std::exception&) {
            inlineFrom = part;  // no more threads to be had: the rest runs here
            break;
        }
    }
    for (unsigned part = inlineFrom; part < parts; ++part)
        work(part);
    for (std::thread& thread : threads)
        thread.join();
}
