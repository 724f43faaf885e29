/*
 * Seeds by whole seconds, so instances created within one second produce equal sequences.
 */
#include "DitherNoise.h"

#include <ctime>

DitherNoise::DitherNoise() : state(static_cast<uint32_t>(std::time(nullptr))) {}
