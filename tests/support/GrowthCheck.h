#pragma once

#include <functional>

// Whether some work takes time in proportion to the size of its input: the work is done at one size
// and at eight times that size, and the larger may take about eight times as long (linear work),
// not about 64 times (quadratic work). The fastest of a few runs of each counts, the one least
// disturbed by whatever else the machine is doing.
struct GrowthCheck
{
    static constexpr double sizeFactor = 8.0;
    // Three times the linear share leaves room for caches, which hold less of the larger input.
    static constexpr double growthLimit = 24.0;
    static constexpr int runs = 3;
    // Below this the larger work is too quick for its time to say anything about growth.
    static constexpr double noticeableSeconds = 0.002;

    double smallSeconds = 0.0, largeSeconds = 0.0;

    // Runs each piece of work a few times. The larger runs again only while it is over the limit,
    // and not after a run so slow that no busy machine explains it: quadratic work at a size that
    // shows it takes minutes.
    static GrowthCheck measure(const std::function<void()>& small, const std::function<void()>& large);

    double growth() const;
    bool isLinear() const;
};
