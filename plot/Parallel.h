#pragma once
// Spreading independent pieces of one computation over the machine's cores,
// inside the call that needs them.
#include <functional>

// The cores this process may run on (at least 1), as they were when first
// asked.
unsigned UsableCores();

// Calls work(part) for every part in 0..parts-1, each on a thread of its own
// but the last, which runs on the calling thread; returns when all are done.
// Every thread sets the program's floating-point environment before it
// starts. `work` must not raise.
void RunInParallel(unsigned parts, const std::function<void(unsigned)>& work);
