/*
 * Coefficients and state change independently, so moving a cutoff while audio runs keeps the
 * filter's memory.
 */
#include "FirstOrderFilter.h"

void FirstOrderFilter::setCoefficients(const FirstOrderCoefficients& design)
{
    a1 = design.a1;
    b0 = design.b0;
    b1 = design.b1;
}

void FirstOrderFilter::setRawCoefficients(float newA1, float newB0, float newB1)
{
    a1 = newA1;
    b0 = newB0;
    b1 = newB1;
}

void FirstOrderFilter::reset()
{
    state = 0.0f;
}
