#pragma once

#include "HostArguments.h"

/** skewtide_host bench: the same seconds of noise through each plug-in given, in blocks, timed; prints
    ns per sample and the real-time factor of each, and its cost relative to the first. */
class BenchCommand
{
public:
    static int run(const HostArguments& arguments);
};
