/*
 * Runs a program as a child process and returns its exit status or ending signal with what it
 * printed. The child writes to two temporary files, which the parent reads after the wait and then
 * deletes.
 */
#include "HostRunner.h"
#include "WholeFile.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
std::string makeTemporaryFile(const char* stem)
{
    std::string pattern = std::string("/tmp/skewtide_host_") + stem + "_XXXXXX";
    // Replaces the X's in place and creates the file, so simultaneous runs get separate names.
    const auto fd = mkstemp(pattern.data());

    if (fd >= 0)
        close(fd);

    return pattern;
}
} // namespace

bool HostRun::failedWithOneErrorLine() const
{
    // The first newline must be the last character. Empty text would pass that test, since size()
    // - 1 wraps to npos, but the prefix test refuses it first.
    return signal == 0 && exitCode > 0 && err.rfind("skewtide_host: error: ", 0) == 0 &&
           err.find('\n') == err.size() - 1;
}

std::string HostRunner::hostPath()
{
    return SKEWTIDE_HOST_BINARY;
}

HostRun HostRunner::run(const std::vector<std::string>& arguments)
{
    return runProgram(hostPath(), arguments);
}

HostRun HostRunner::runProgram(const std::string& program, const std::vector<std::string>& arguments)
{
    // Both streams go to files, so that a chatty child can never block on a full pipe.
    const auto outPath = makeTemporaryFile("out");
    const auto errPath = makeTemporaryFile("err");

    std::vector<std::string> storage;
    storage.push_back(program);
    storage.insert(storage.end(), arguments.begin(), arguments.end());

    std::vector<char*> argv;

    // These pointers refer into storage, which must not change from here on.
    for (auto& s : storage)
        argv.push_back(s.data());

    argv.push_back(nullptr);

    HostRun result;
    const auto child = fork();

    if (child == 0)
    {
        const auto outFd = open(outPath.c_str(), O_WRONLY | O_TRUNC);
        const auto errFd = open(errPath.c_str(), O_WRONLY | O_TRUNC);
        dup2(outFd, STDOUT_FILENO);
        dup2(errFd, STDERR_FILENO);
        execv(argv[0], argv.data());
        // Reached only when execv fails; _exit skips the exit handlers and stdio buffers copied
        // from the parent.
        _exit(127);
    }

    // If fork fails, exitCode stays -1, so succeeded() is false.
    if (child > 0)
    {
        int status = 0;
        waitpid(child, &status, 0);

        if (WIFEXITED(status))
            result.exitCode = WEXITSTATUS(status);
        else if (WIFSIGNALED(status))
            result.signal = WTERMSIG(status);
    }

    result.out = readWholeFile(outPath);
    result.err = readWholeFile(errPath);
    std::remove(outPath.c_str());
    std::remove(errPath.c_str());
    return result;
}
