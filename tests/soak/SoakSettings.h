#pragma once
// How much the soak does, from the environment, so that a failing run can be
// replayed by hand:
//
//   SOAK_SEED=17 SOAK_ACTIONS=5000 SOAK_TRACE=1 soak_tests
//
//   SOAK_SEED        the seeds of the random runs, separated by commas
//   SOAK_ACTIONS     actions in each random run
//   SOAK_TRACE       1: print every action of a random run as it is done
//   SOAK_APPROSSIMA  "Approssima" presses in a row in each mode, long use
//
// A value that is not a plain number stops the tests with a message.
#include <cstdint>
#include <vector>

std::vector<std::uint64_t> SoakSeeds();
int SoakActions();
bool SoakTrace();
int SoakApprossima();
