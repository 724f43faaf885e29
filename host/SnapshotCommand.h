#pragma once

#include "HostArguments.h"

/** skewtide_host snapshot: hands over to skewtide_snapshot, built next to the host, with the
    remaining arguments. */
class SnapshotCommand
{
public:
    /** Replaces this process with skewtide_snapshot; returns only by throwing HostError. */
    static int run(const HostArguments& arguments);
};
