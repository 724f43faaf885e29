#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

/** The plug-ins the host tests load: this build's TarnwickSkewtide (both formats) and Debian's swh-lv2
    Bode frequency shifter, a plug-in nobody here wrote. */
class TestPlugins
{
public:
    static constexpr const char* bodeUri = "http://plugin.org.uk/swh-plugins/bodeShifter";

    static bool ourPluginIsBuilt() { return SKEWTIDE_TESTS_HAVE_PLUGIN != 0; }
    static bool bodeIsInstalled();

    /** The host arguments that select this build's plug-in in a format ("vst3" or "lv2"). */
    static std::vector<std::string> ours(const std::string& format) { return {"--format", format}; }
    static std::vector<std::string> bode() { return {"--plugin", bodeUri}; }

    /** The arguments joined, for a readable failure message. */
    static std::string join(const std::vector<std::string>& arguments);
};

#define SKIP_UNLESS_OUR_PLUGIN_IS_BUILT()                                                                    \
    do                                                                                                       \
    {                                                                                                        \
        if (!TestPlugins::ourPluginIsBuilt())                                                                \
            GTEST_SKIP() << "this build has no TarnwickSkewtide plug-in";                                    \
    } while (false)

#define SKIP_UNLESS_BODE_IS_INSTALLED()                                                                      \
    do                                                                                                       \
    {                                                                                                        \
        if (!TestPlugins::bodeIsInstalled())                                                                 \
            GTEST_SKIP() << "Debian's swh-lv2 is not installed (apt-get install swh-lv2)";                   \
    } while (false)
