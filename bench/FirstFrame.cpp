// first_frame: starts a program on the X display of $DISPLAY and waits until
// its window has been drawn, then ends it. Prints the time from the start to
// the first frame in milliseconds; with --runs N, does so N times and ends
// with the median.
//
// The first frame is seen at a pixel of the screen, by default (240, 160):
// on a screen with a black ground (Xvfb -br) and no window manager, it is in
// interpolazione's plot, white once painted, and in bare_window's field. The
// pixel is read every 0.2 ms.
//
//   first_frame [--runs N] [--at X,Y] PROGRAM [ARGUMENTS...]
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {
using Clock = std::chrono::steady_clock;
constexpr auto Poll = std::chrono::microseconds(200);
constexpr auto Limit = std::chrono::seconds(20);

bool White(Display* display, int x, int y)
{
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr)
        return false;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return (pixel & 0xFFFFFF) == 0xFFFFFF;
}

bool WaitFor(Display* display, int x, int y, bool white)
{
    const auto deadline = Clock::now() + Limit;
    while (White(display, x, y) != white) {
        if (Clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(Poll);
    }
    return true;
}

// Milliseconds to the first frame, or a negative number on a failure.
double OneRun(Display* display, char** command, int x, int y)
{
    if (!WaitFor(display, x, y, false)) {
        std::fprintf(stderr, "first_frame: the pixel at %d, %d is white before the program starts\n", x, y);
        return -1;
    }
    const auto start = Clock::now();
    pid_t child = 0;
    if (posix_spawnp(&child, command[0], nullptr, nullptr, command, environ) != 0) {
        std::fprintf(stderr, "first_frame: cannot start %s: %s\n", command[0], std::strerror(errno));
        return -1;
    }
    const bool drawn = WaitFor(display, x, y, true);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    if (!drawn) {
        std::fprintf(stderr, "first_frame: no frame within %lld s\n", static_cast<long long>(Limit.count()));
        return -1;
    }
    return ms;
}
}  // namespace

int main(int argc, char** argv)
{
    int runs = 1, x = 240, y = 160, i = 1;
    for (; i < argc && argv[i][0] == '-'; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--at") == 0 && i + 1 < argc && std::sscanf(argv[++i], "%d,%d", &x, &y) == 2)
            continue;
        else {
            std::fprintf(stderr, "usage: first_frame [--runs N] [--at X,Y] PROGRAM [ARGUMENTS...]\n");
            return 2;
        }
    }
    if (i >= argc) {
        std::fprintf(stderr, "usage: first_frame [--runs N] [--at X,Y] PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        const char* name = std::getenv("DISPLAY");
        std::fprintf(stderr, "first_frame: cannot open the display %s\n", name != nullptr ? name : "(none)");
        return 1;
    }
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const double ms = OneRun(display, argv + i, x, y);
        if (ms < 0)
            return 1;
        times.push_back(ms);
        if (runs > 1)
            std::printf("%.2f\n", ms);
    }
    std::sort(times.begin(), times.end());
    const double median = times.size() % 2 ? times[times.size() / 2]
                                           : (times[times.size() / 2 - 1] + times[times.size() / 2]) / 2;
    if (runs > 1)
        std::printf("median %.2f ms, fastest %.2f ms of %d runs\n", median, times.front(), runs);
    else
        std::printf("%.2f\n", median);
    XCloseDisplay(display);
    return 0;
}
