#pragma once

#include "HostArguments.h"

/** skewtide_host render: a file (or the default input) through a plug-in into a 32-bit float WAV. */
class RenderCommand
{
public:
    static int run(const HostArguments& arguments);
};
