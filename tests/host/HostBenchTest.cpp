// bench times every plug-in in the same layout, stereo in and stereo out, where the plug-in supports it.
#include "HostRunner.h"
#include "TestPlugins.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{
/** The layout column of each result row of bench's table, in order. */
std::vector<std::string> layouts(const std::string& table)
{
    std::istringstream lines(table);
    std::vector<std::string> found;
    bool inRows = false;

    for (std::string line; std::getline(lines, line);)
    {
        if (line.rfind("plug-in\tlayout\t", 0) == 0)
            inRows = true;
        else if (inRows)
        {
            const auto first = line.find('\t');
            found.push_back(line.substr(first + 1, line.find('\t', first + 1) - first - 1));
        }
    }

    return found;
}

TEST(HostBenchmarks, BothFormatsOfOurPluginInStereoInAndOut)
{
    SKIP_UNLESS_OUR_PLUGIN_IS_BUILT();
    const auto run = HostRunner::run({"bench", "--seconds", "0.05", "--format", "vst3", "--format", "lv2"});
    ASSERT_TRUE(run.succeeded()) << run.err;
    EXPECT_NE(run.out.find("stereo in, stereo out"), std::string::npos) << run.out;
    EXPECT_EQ(layouts(run.out), (std::vector<std::string>{"2 in, 2 out", "2 in, 2 out"})) << run.out;
}
} // namespace
