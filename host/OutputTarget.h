#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <memory>

/** A file the host writes (--out, --state-out), resolved before any work is done. A new or regular file is
    replaced only once its whole content is written, through a temporary file beside it that is renamed
    over it (keeping the replaced file's permissions). A symbolic link, or a chain of them, is followed to
    the file it names, which is created when missing, so the link stays a link. A FIFO or a character
    device is opened and written as it is, never replaced. A directory, a block device or a socket is
    refused. */
class OutputTarget
{
public:
    /** Resolves the path; throws HostError for a target that cannot be written. role names the option in
        messages ("--out"). */
    static OutputTarget resolve(const juce::File& requested, const juce::String& role);

    /** Content written in full to a temporary file, waiting to be put in place. */
    class Staged
    {
    public:
        /** Puts the content in place: renames it over the target, or copies it into the FIFO or device. */
        void commit();

    private:
        friend class OutputTarget;
        Staged(const OutputTarget& target, std::unique_ptr<juce::TemporaryFile> temporary);

        juce::File requested;
        juce::File destination;
        bool writeThrough;
        std::unique_ptr<juce::TemporaryFile> content;
    };

    /** Calls write with the path of a fresh temporary file to fill; throws HostError when it fails. */
    Staged stage(const std::function<juce::Result(const juce::File& temporary)>& write) const;

    /** The file that is written in the end: the target of any symbolic links. */
    const juce::File& destination() const { return resolved; }

    /** True for a FIFO or character device, which is written directly rather than replaced. */
    bool writesThrough() const { return writeThrough; }

private:
    OutputTarget(juce::File requestedFile, juce::File resolvedFile, bool isWriteThrough);

    juce::File requested;
    juce::File resolved;
    bool writeThrough = false;
};
