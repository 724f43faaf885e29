#include "FiniteSampleCheck.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <vector>

// Every position in blocks that fill the eight lanes, leave a remainder, or have no full
// lane at all; and the finite values nearest to the non-finite bit patterns.
TEST(FiniteSampleCheck, FindsANonFiniteSampleAtAnyPosition)
{
    for (int length : {1, 7, 8, 9, 23, 64})
        for (float bad : {NAN, -NAN, INFINITY, -INFINITY})
            for (int position = 0; position < length; ++position)
            {
                std::vector<float> samples(static_cast<size_t>(length), 0.25f);
                samples[static_cast<size_t>(position)] = bad;
                EXPECT_FALSE(allSamplesFinite(samples.data(), length))
                    << bad << " at " << position << " of " << length;
                EXPECT_TRUE(allSamplesFinite(samples.data(), position)) << position;
            }

    const std::vector<float> edges = {FLT_MAX,      -FLT_MAX, FLT_MIN, -FLT_MIN,
                                      FLT_TRUE_MIN, -0.0f,    0.0f,    std::nextafter(FLT_MAX, 0.0f),
                                      1.0f,         -1.0f};
    EXPECT_TRUE(allSamplesFinite(edges.data(), static_cast<int>(edges.size())));
    EXPECT_TRUE(allSamplesFinite(edges.data(), 0));
}
