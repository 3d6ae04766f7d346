#pragma once
// The main of a benchmark of the window's code: the program's arithmetic
// and number format, an application whose error boxes are silenced, then
// the benchmarks asked for on the command line.
#include <benchmark/benchmark.h>

#include <string>

#include "Application.h"
#include "Convert.h"
#include "FloatEnv.h"

inline int RunBenchmarksInApplication(int argc, char** argv)
{
    SetFloatEnvironment();
    DecimalSeparator = '.';
    Application->Initialize(argc, argv);
    Application->SetErrorReport([](const std::string&) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Application->Shutdown();
    return 0;
}
