/*
 * Times two pieces of work on a steady clock, which clock changes can't disturb, and holds the
 * larger one's time against a limit worked out from the smaller one's fastest run.
 */
#include "GrowthCheck.h"

#include <algorithm>
#include <chrono>

namespace
{
double secondsTaken(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    return taken.count();
}

double limitFor(double smallSeconds)
{
    // A small run of 1 ms allows 24 ms; one of 0.05 ms would allow only 1.2 ms, so the 2 ms floor
    // applies.
    return std::max(GrowthCheck::noticeableSeconds, smallSeconds * GrowthCheck::growthLimit);
}
} // namespace

GrowthCheck GrowthCheck::measure(const std::function<void()>& small, const std::function<void()>& large)
{
    GrowthCheck check;
    check.smallSeconds = secondsTaken(small);
    for (int run = 1; run < runs; ++run)
        check.smallSeconds = std::min(check.smallSeconds, secondsTaken(small));

    const auto limit = limitFor(check.smallSeconds);
    check.largeSeconds = secondsTaken(large);
    // With a limit of 24 ms, a first run of 96 ms or more is final.
    for (int run = 1; run < runs && check.largeSeconds > limit && check.largeSeconds < 4.0 * limit; ++run)
        check.largeSeconds = std::min(check.largeSeconds, secondsTaken(large));
    return check;
}

double GrowthCheck::growth() const
{
    // The floor avoids dividing by zero when the clock saw no time pass.
    return largeSeconds / std::max(smallSeconds, 1.0e-9);
}

bool GrowthCheck::isLinear() const
{
    return largeSeconds <= limitFor(smallSeconds);
}
