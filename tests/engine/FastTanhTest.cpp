/*
 * Compares fastTanh with the double-precision std::tanh across the float bit patterns, then checks
 * symmetry, limits and special values. Errors are counted in representable floats, by mapping bit
 * patterns to ordered integers. The sweep is shared among threads, which merge their worst errors
 * through an atomic.
 */
#include "FastTanh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

namespace
{
float fromBits(uint32_t bits)
{
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

// Bit patterns of negative floats grow as the value falls, so they are mirrored: -0.0 (0x80000000)
// becomes 0, equal to +0.0, and 0x80000001 becomes -1.
int32_t orderedBits(float f)
{
    int32_t i;
    std::memcpy(&i, &f, sizeof i);
    return i < 0 ? static_cast<int32_t>(0x80000000u - static_cast<uint32_t>(i)) : i;
}

int64_t ulpDistance(float a, float b)
{
    // Widened first, because floats of opposite sign can lie further apart than 32 bits hold.
    return std::llabs(static_cast<int64_t>(orderedBits(a)) - orderedBits(b));
}
} // namespace

// Every non-negative finite float and infinity, against the double-precision tanh
// rounded to float; negative inputs follow by the exact odd symmetry checked below.
TEST(FastTanh, StaysWithinTwoUlpOfTheDoublePrecisionTanhForEveryFloat)
{
    constexpr uint32_t end = 0x7f800001u; // up to and including +infinity
    // hardware_concurrency may return 0, which would leave no workers and a stride of 0.
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    std::atomic<int64_t> worstUlp{0};
    std::atomic<uint32_t> worstInput{0};
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t)
        workers.emplace_back(
            [&, t]
            {
                int64_t localWorst = 0;
                uint32_t localInput = 0;
                // Interleaved shares: with 4 threads, thread 1 takes 1, 5, 9 and so on.
                for (uint32_t bits = t; bits < end; bits += threads)
                {
                    const float x = fromBits(bits);
                    const float expected = static_cast<float>(std::tanh(static_cast<double>(x)));
                    const int64_t d = ulpDistance(fastTanh(x), expected);
                    if (d > localWorst)
                    {
                        localWorst = d;
                        localInput = bits;
                    }
                }
                int64_t seen = worstUlp.load();
                // A failed exchange reloads seen, so the loop ends once another thread has stored
                // an error at least as large.
                while (localWorst > seen && !worstUlp.compare_exchange_weak(seen, localWorst))
                {
                }
                if (localWorst == worstUlp.load())
                    worstInput = localInput;
            });
    for (auto& w : workers)
        w.join();
    EXPECT_LE(worstUlp.load(), 2) << "worst input " << fromBits(worstInput.load());
}

TEST(FastTanh, IsOddAndHandlesSpecialValues)
{
    for (float x : {1.0e-30f, 1.0e-6f, 0.1f, 0.17f, 0.5f, 1.0f, 3.0f, 9.0f, 9.1f, 20.0f, 1.0e30f})
        EXPECT_EQ(fastTanh(-x), -fastTanh(x)) << x;

    EXPECT_EQ(fastTanh(0.0f), 0.0f);
    // -0.0 == 0.0 holds, so only the sign bit tells them apart.
    EXPECT_TRUE(std::signbit(fastTanh(-0.0f)));
    EXPECT_EQ(fastTanh(INFINITY), 1.0f);
    EXPECT_EQ(fastTanh(-INFINITY), -1.0f);
    EXPECT_TRUE(std::isnan(fastTanh(NAN)));
    // Denormals come back unchanged: tanh(x) = x to far below float resolution.
    EXPECT_EQ(fastTanh(1.0e-40f), 1.0e-40f);
}
