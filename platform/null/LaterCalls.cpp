// The calls run later (TApplication::RunLater) on the in-memory platform:
// they wait in the application's queue until the test's input has been
// handled, as they wait on the desktop for the event loop's next turn.
#include "Application.h"
#include "NullAccess.h"

namespace {
int held = 0;  // the HeldCalls alive
}  // namespace

// Nothing to ask: the inputs run what waits (RunCallsAfterInput).
void TApplication::AskForLaterCall()
{
}

HeldCalls::HeldCalls()
{
    ++held;
}

HeldCalls::~HeldCalls()
{
    --held;
}

int RunWaitingCalls()
{
    int ran = 0;
    for (; Application->LaterCallWaiting(); ++ran)
        Application->RunFirstLaterCall();
    return ran;
}

void RunCallsAfterInput()
{
    if (held == 0)
        RunWaitingCalls();
}
