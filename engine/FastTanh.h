#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

// Single-precision tanh computed through a short double-precision expm1, so the float
// result stays within 2 ulp of the correctly rounded tanh for every float. Branch-free
// and with a short dependency chain: in the engine's feedback loop this sits on the
// sample-to-sample critical path, so latency matters more than instruction count.
inline float fastTanh(float x)
{
    // Beyond 9.1, 1 - tanh(x) < 2^-25 and every float rounds to 1, so clamping there is
    // exact. Written as a comparison so that a NaN passes through and comes out as NaN.
    const float ax = std::fabs(x) > 9.1f ? 9.1f : std::fabs(x);
    const double u = 2.0 * static_cast<double>(ax);

    // k = round(u / ln2) by the 1.5 * 2^52 trick: the sum's low mantissa bits hold k.
    constexpr double log2e = 1.4426950408889634;
    constexpr double ln2 = 0.6931471805599453;
    constexpr double roundingShift = 6755399441055744.0; // 1.5 * 2^52
    const double shifted = u * log2e + roundingShift;
    const double kd = shifted - roundingShift;
    const double r = u - kd * ln2; // |r| <= ln2 / 2

    uint64_t shiftedBits;
    std::memcpy(&shiftedBits, &shifted, sizeof shiftedBits);
    const uint64_t k = shiftedBits & 0xffffffffu; // 0..27 here
    const uint64_t twoKBits = (k + 1023u) << 52;
    double twoK;
    std::memcpy(&twoK, &twoKBits, sizeof twoK);

    // expm1(r) = r q(r), q the Taylor series of (e^r - 1) / r to r^7, in Estrin's scheme;
    // the truncation error stays below 2e-8 relative.
    const double r2 = r * r;
    const double r4 = r2 * r2;
    const double q01 = 1.0 + r * (1.0 / 2);
    const double q23 = 1.0 / 6 + r * (1.0 / 24);
    const double q45 = 1.0 / 120 + r * (1.0 / 720);
    const double q67 = 1.0 / 5040 + r * (1.0 / 40320);
    const double q = (q01 + r2 * q23) + r4 * (q45 + r2 * q67);
    const double p = r * q;

    // expm1(u) = p 2^k + (2^k - 1), which for k = 0 is p itself with no cancellation.
    const double em1 = p * twoK + (twoK - 1.0);
    const float t = static_cast<float>(em1 / (em1 + 2.0));
    return std::copysign(t, x);
}
