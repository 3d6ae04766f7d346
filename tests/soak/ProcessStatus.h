#pragma once
// Figures the kernel keeps of this process, from /proc/self/status.
#include <string>

// The number of the line "Name:" (VmRSS in kB, Threads, ...); -1 if there is
// no such line.
long ProcessStatus(const std::string& name);
