#pragma once

// Per-sample coefficient of a one-pole smoother with the given time constant:
// 1 - exp(-1000 / (timeMs * sampleRate)), in single precision.
float calculateSmoothingCoefficient(float timeMs, float sampleRate);
