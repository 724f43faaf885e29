#include "StateFile.h"

#include "HostError.h"

juce::MemoryBlock StateFile::read(const juce::File& file)
{
    if (!file.existsAsFile())
        throw HostError("state file not found: " + file.getFullPathName());

    juce::MemoryBlock bytes;

    if (!file.loadFileAsData(bytes))
        throw HostError("cannot read the state file " + file.getFullPathName());

    if (bytes.isEmpty())
        throw HostError("the state file is empty: " + file.getFullPathName());

    return bytes;
}

void StateFile::writeAtomically(const juce::File& file, const juce::MemoryBlock& bytes)
{
    juce::TemporaryFile temporary(file, juce::TemporaryFile::useHiddenFile);

    {
        juce::FileOutputStream stream(temporary.getFile());

        if (!stream.openedOk() || !stream.write(bytes.getData(), bytes.getSize()))
            throw HostError("cannot write the state file " + file.getFullPathName());

        stream.flush();

        if (stream.getStatus().failed())
            throw HostError("cannot write the state file " + file.getFullPathName());
    }

    if (!temporary.overwriteTargetFileWithTemporary())
        throw HostError("cannot replace " + file.getFullPathName());
}
