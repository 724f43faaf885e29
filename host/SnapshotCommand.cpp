/*
 * Builds a C argument vector from the sibling executable's path and the forwarded arguments, then
 * replaces the current process image with that program.
 */
#include "SnapshotCommand.h"

#include "HostError.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <vector>

int SnapshotCommand::run(const HostArguments& arguments)
{
    const auto snapshot =
        juce::File::getSpecialLocation(juce::File::currentExecutableFile).getSiblingFile("skewtide_snapshot");

    if (!snapshot.existsAsFile())
        throw HostError("skewtide_snapshot is not built next to the host: " + snapshot.getFullPathName());

    // Owns the characters argv points into. It is filled completely first, because a growing
    // vector moves its strings and would leave earlier pointers dangling.
    std::vector<std::string> storage;
    storage.push_back(snapshot.getFullPathName().toStdString());

    for (const auto& argument : arguments.forwarded)
        storage.push_back(argument.toStdString());

    std::vector<char*> argv;

    for (auto& s : storage)
        argv.push_back(s.data());

    // execv finds the end of the list by this null pointer.
    argv.push_back(nullptr);
    execv(argv[0], argv.data());

    // Reached only when execv failed, since on success it does not return.
    throw HostError("cannot run " + snapshot.getFullPathName() + ": " + juce::String(std::strerror(errno)));
}
