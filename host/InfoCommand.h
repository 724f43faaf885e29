#pragma once

#include "HostArguments.h"

/** skewtide_host info: identity, channel layouts and every parameter of a plug-in, one tab-separated
    record per line. */
class InfoCommand
{
public:
    static int run(const HostArguments& arguments);
};
