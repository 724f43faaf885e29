/*
 * Changes coefficients and state independently, so retuning mid-signal keeps the history in z1 and
 * z2.
 */
#include "BiquadSection.h"

void BiquadSection::setCoefficients(float newA1, float newA2, float newB0, float newB1, float newB2)
{
    a1 = newA1;
    a2 = newA2;
    b0 = newB0;
    b1 = newB1;
    b2 = newB2;
}

void BiquadSection::reset()
{
    z1 = 0.0f;
    z2 = 0.0f;
}
