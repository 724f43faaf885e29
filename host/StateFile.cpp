/*
 * Moves plug-in state between disk and memory as plain bytes, refusing files that cannot be a
 * usable state before their content reaches a plug-in. Reading for a known format adds that
 * format's structural check to the general file checks, and failures there are thrown, while
 * writing reports through a juce::Result.
 */
#include "StateFile.h"

#include "HostError.h"
#include "Lv2StateCheck.h"
#include "Vst3StateCheck.h"

juce::MemoryBlock StateFile::read(const juce::File& file)
{
    if (file.isDirectory())
        throw HostError("the state file is a directory: " + file.getFullPathName());

    if (!file.existsAsFile())
        throw HostError("state file not found: " + file.getFullPathName());

    // Tested before loading, so an oversized file is never brought into memory.
    if (file.getSize() > maxStateBytes)
        throw HostError("the state file is larger than " + juce::String(maxStateBytes) +
                        " bytes: " + file.getFullPathName());

    juce::MemoryBlock bytes;

    if (!file.loadFileAsData(bytes))
        throw HostError("cannot read the state file " + file.getFullPathName());

    if (bytes.isEmpty())
        throw HostError("the state file is empty: " + file.getFullPathName());

    return bytes;
}

juce::MemoryBlock StateFile::readFor(const juce::File& file, const juce::String& formatName,
                                     const juce::String& lv2Uri)
{
    auto bytes = read(file);

    // Any other format name, including an empty one, gets only the general checks of read.
    if (formatName == "LV2")
        Lv2StateCheck::check(bytes, lv2Uri, file.getFullPathName());
    else if (formatName == "VST3")
        Vst3StateCheck::check(bytes, file.getFullPathName());

    return bytes;
}

juce::Result StateFile::write(const juce::File& file, const juce::MemoryBlock& bytes)
{
    // JUCE opens an existing file at its end, so the path must not hold older content.
    juce::FileOutputStream stream(file);

    if (!stream.openedOk())
        return stream.getStatus();

    if (!stream.write(bytes.getData(), bytes.getSize()))
        return stream.getStatus().failed() ? stream.getStatus() : juce::Result::fail("the write failed");

    // The stream buffers its writes, so a full disk may show only here; the status is read after
    // the flush for that reason.
    stream.flush();
    return stream.getStatus();
}
