#pragma once

#include <string>
#include <vector>

/** What one run of the host left behind. */
struct HostRun
{
    int exitCode = -1; // the exit status, when it exited
    int signal = 0;    // the signal that ended it, 0 when it exited
    std::string out;   // everything it wrote to stdout
    std::string err;   // everything it wrote to stderr

    bool succeeded() const { return signal == 0 && exitCode == 0; }

    /** Exited non-zero (no signal) with exactly one line on stderr, in the host's error form. */
    bool failedWithOneErrorLine() const;
};

/** Runs the built skewtide_host as a child process, as a user or a script would. */
class HostRunner
{
public:
    static HostRun run(const std::vector<std::string>& arguments);

    /** The same for a copy of the host, or any other program, at that path. */
    static HostRun runProgram(const std::string& program, const std::vector<std::string>& arguments);

    /** The host binary this build made. */
    static std::string hostPath();
};
