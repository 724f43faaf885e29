/*
 * Takes an output path through three steps: resolve checks it and finds the real file, stage lets
 * a callback fill a temporary file, and commit puts that content in place. Whether commit renames
 * or copies is settled in resolve and carried along as writeThrough. Nothing here writes to the
 * target before commit, so an error in the earlier steps leaves it as it was.
 */
#include "OutputTarget.h"

#include "HostError.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// As many links as the kernel follows in one path lookup before it gives up with ELOOP.
constexpr int maxSymbolicLinks = 40;

juce::String describeErrno(int error)
{
    return juce::String(std::strerror(error));
}

juce::File followSymbolicLinks(const juce::File& requested, const juce::String& role)
{
    auto file = requested;

    // Each pass replaces one link by what it names, so followed counts the links already passed: a
    // chain of 40 ends normally, while a 41st link or a cycle throws. A link to a missing file
    // stops at the missing name.
    for (int followed = 0; file.isSymbolicLink(); ++followed)
    {
        if (followed == maxSymbolicLinks)
            throw HostError(role + " " + requested.getFullPathName() + ": too many levels of symbolic links");

        file = file.getLinkedTarget();
    }

    return file;
}

/** Writes all of data to the descriptor, as often as the kernel takes only a part of it. */
bool writeFully(int descriptor, const char* data, size_t size)
{
    while (size > 0)
    {
        const auto written = ::write(descriptor, data, size);

        if (written < 0 && errno == EINTR)
            continue;

        // Zero counts as failure too, since going on would repeat the same call without progress.
        if (written <= 0)
            return false;

        data += written;
        size -= (size_t)written;
    }

    return true;
}

/** Copies the file's bytes into an already existing FIFO or device, opened as it is (no truncation). */
void copyInto(const juce::File& source, const juce::File& destination, const juce::File& requested)
{
    juce::FileInputStream in(source);

    if (!in.openedOk())
        throw HostError("cannot read back the temporary file " + source.getFullPathName());

    // Without O_CREAT, a FIFO or device that has vanished since resolve gives an error instead of
    // a new regular file. Opening a FIFO waits here until it has a reader.
    const auto descriptor =
        ::open(destination.getFullPathName().toRawUTF8(), O_WRONLY | O_NOCTTY | O_CLOEXEC);

    if (descriptor < 0)
        throw HostError("cannot open " + requested.getFullPathName() + ": " + describeErrno(errno));

    char buffer[65536];
    auto failure = 0;

    for (;;)
    {
        const auto numRead = in.read(buffer, (int)sizeof(buffer));

        if (numRead <= 0)
            break;

        if (!writeFully(descriptor, buffer, (size_t)numRead))
        {
            // Saved at once, because the close below may change errno.
            failure = errno != 0 ? errno : EIO;
            break;
        }
    }

    if (::close(descriptor) != 0 && failure == 0 && errno != EINTR)
        failure = errno;

    if (failure != 0)
        throw HostError("cannot write " + requested.getFullPathName() + ": " + describeErrno(failure));
}

/** Gives the replacement the mode (and, where allowed, the owner) of the file it replaces. */
void copyPermissions(const juce::File& from, const juce::File& to)
{
    struct stat info;

    if (::stat(from.getFullPathName().toRawUTF8(), &info) != 0)
        return;

    const auto path = to.getFullPathName().toRawUTF8();
    // The mask drops the file type and keeps the permission, setuid, setgid and sticky bits:
    // 0100644 becomes 0644. Both results are ignored, so a refused change of owner does not stop
    // the replacement.
    [[maybe_unused]] const auto modeResult = ::chmod(path, info.st_mode & 07777);
    [[maybe_unused]] const auto ownerResult = ::chown(path, info.st_uid, info.st_gid);
}
} // namespace

OutputTarget::OutputTarget(juce::File requestedFile, juce::File resolvedFile, bool isWriteThrough)
    : requested(std::move(requestedFile)), resolved(std::move(resolvedFile)), writeThrough(isWriteThrough)
{
}

OutputTarget OutputTarget::resolve(const juce::File& requested, const juce::String& role)
{
    const auto file = followSymbolicLinks(requested, role);
    const auto path = file.getFullPathName();
    struct stat info;

    if (::stat(path.toRawUTF8(), &info) != 0)
    {
        // Only a missing file may pass, since commit creates it. ENOENT also covers a missing
        // folder, which the next check reports.
        if (errno != ENOENT)
            throw HostError(role + " " + requested.getFullPathName() + ": " + describeErrno(errno));

        if (!file.getParentDirectory().isDirectory())
            throw HostError("the folder of " + path + " does not exist");

        return {requested, file, false};
    }

    if (S_ISDIR(info.st_mode))
        throw HostError(role + " " + requested.getFullPathName() + " is a directory; give a file name");

    if (S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode))
        return {requested, file, true};

    if (!S_ISREG(info.st_mode))
        throw HostError(role + " " + requested.getFullPathName() +
                        " is not a regular file, FIFO or character device");

    // A rename needs write access to the folder, not to the file, so without this test a read-only
    // file could be replaced.
    if (::access(path.toRawUTF8(), W_OK) != 0)
        throw HostError("cannot write " + requested.getFullPathName() + ": " + describeErrno(errno));

    return {requested, file, false};
}

OutputTarget::Staged
OutputTarget::stage(const std::function<juce::Result(const juce::File& temporary)>& write) const
{
    // A FIFO or device has no folder to put a temporary file in: stage in the system's temporary folder.
    auto temporary =
        writeThrough ? std::make_unique<juce::TemporaryFile>(resolved.getFileExtension())
                     : std::make_unique<juce::TemporaryFile>(resolved, juce::TemporaryFile::useHiddenFile);
    const auto written = write(temporary->getFile());

    // The callback may report success without leaving a file, hence the second test. Throwing
    // destroys temporary, which deletes what was written.
    if (written.failed() || !temporary->getFile().existsAsFile())
        throw HostError("cannot write " + requested.getFullPathName() + ": " + written.getErrorMessage());

    return {*this, std::move(temporary)};
}

OutputTarget::Staged::Staged(const OutputTarget& target, std::unique_ptr<juce::TemporaryFile> temporary)
    : requested(target.requested), destination(target.resolved), writeThrough(target.writeThrough),
      content(std::move(temporary))
{
}

void OutputTarget::Staged::commit()
{
    if (writeThrough)
    {
        copyInto(content->getFile(), destination, requested);
        return;
    }

    // Done before the rename, so the target never appears with the temporary file's mode. A new
    // target has nothing to copy.
    if (destination.existsAsFile())
        copyPermissions(destination, content->getFile());

    if (!content->overwriteTargetFileWithTemporary())
        throw HostError("cannot replace " + requested.getFullPathName());
}
