/*
 * Looks for the Bode bundle's manifest on disk, and joins arguments with single spaces, giving ""
 * for none.
 */
#include "TestPlugins.h"

#include <filesystem>

bool TestPlugins::bodeIsInstalled()
{
    return std::filesystem::exists("/usr/lib/lv2/bode_shifter-swh.lv2/manifest.ttl");
}

std::string TestPlugins::join(const std::vector<std::string>& arguments)
{
    std::string joined;

    for (const auto& argument : arguments)
        joined += (joined.empty() ? "" : " ") + argument;

    return joined;
}
