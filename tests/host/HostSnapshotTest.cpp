// The snapshot subcommand hands over to skewtide_snapshot beside the host, with the remaining
// arguments unchanged; without it, it says so. A copy of the host in a scratch folder stands beside a
// stand-in tool, or beside nothing.
#include "HostRunner.h"
#include "ScratchDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace
{
std::string copyOfHost(const ScratchDirectory& scratch)
{
    const auto copy = scratch.file("skewtide_host");
    std::filesystem::copy_file(HostRunner::hostPath(), copy);
    return copy;
}

TEST(HostSnapshot, RunsTheToolBesideItWithTheRemainingArguments)
{
    ScratchDirectory scratch;
    const auto host = copyOfHost(scratch);
    const auto tool = scratch.file("skewtide_snapshot");
    std::ofstream(tool) << "#!/bin/sh\nfor a in \"$@\"; do echo \"[$a]\"; done\nexit 3\n";
    std::filesystem::permissions(tool, std::filesystem::perms::owner_all);

    const auto run = HostRunner::runProgram(host, {"snapshot", "--out", "a b.png", "--param", "wetDry=1"});
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.out, "[--out]\n[a b.png]\n[--param]\n[wetDry=1]\n");
}

TEST(HostSnapshot, ReportsAMissingToolInOneLine)
{
    ScratchDirectory scratch;
    const auto run =
        HostRunner::runProgram(copyOfHost(scratch), {"snapshot", "--out", scratch.file("x.png")});
    EXPECT_EQ(run.signal, 0);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find("skewtide_snapshot is not built"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
}
} // namespace
