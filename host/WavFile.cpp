/*
 * Loads audio files into float buffers and writes such buffers back as WAV. Reading first checks
 * the path, then the container's structure on one stream, and only then lets a JUCE reader decode
 * the file through a second stream, after which the reader's own figures are range-checked before
 * a buffer is allocated. Read failures are thrown, while write failures come back as a
 * juce::Result.
 */
#include "WavFile.h"

#include "AiffStructure.h"
#include "HostError.h"
#include "WavStructure.h"

#include <cstring>
#include <sys/stat.h>

namespace
{
/** Checks the container's own structure, which JUCE's readers do not: they pad missing samples with
    silence and accept bit depths they cannot decode. Returns the format the content is in, whatever the
    file's name. */
std::unique_ptr<juce::AudioFormat> checkStructure(const juce::File& file)
{
    juce::FileInputStream in(file);

    if (!in.openedOk())
        throw HostError("cannot open " + file.getFullPathName() + ": " + in.getStatus().getErrorMessage());

    // Zero-filled, so a file shorter than four bytes matches none of the ids and ends in the last
    // error.
    char magic[4] = {};
    in.read(magic, 4);
    // The structure check reads the container from its first byte, the id included.
    in.setPosition(0);
    const auto is = [&magic](const char* kind) { return std::memcmp(magic, kind, 4) == 0; };

    if (is("RIFF") || is("RF64"))
    {
        WavStructure::check(in, file.getFullPathName());
        return std::make_unique<juce::WavAudioFormat>();
    }

    if (is("FORM"))
    {
        AiffStructure::check(in, file.getFullPathName());
        return std::make_unique<juce::AiffAudioFormat>();
    }

    throw HostError("cannot read audio from " + file.getFullPathName() + " (expected a WAV or AIFF file)");
}
} // namespace

AudioClip WavFile::read(const juce::File& file)
{
    if (file.isDirectory())
        throw HostError("the input is a directory, not an audio file: " + file.getFullPathName());

    if (!file.existsAsFile())
        throw HostError("input file not found: " + file.getFullPathName());

    // Opening a pipe or reading a device could block or never end, so this comes before any open.
    // stat follows symbolic links, so a link to a regular file passes.
    struct stat info;

    if (::stat(file.getFullPathName().toRawUTF8(), &info) != 0 || !S_ISREG(info.st_mode))
        throw HostError("the input is not a regular file: " + file.getFullPathName());

    const auto format = checkStructure(file);
    // The reader takes over the stream; the true argument has JUCE delete it if no reader can be
    // made.
    std::unique_ptr<juce::AudioFormatReader> reader(
        format->createReaderFor(file.createInputStream().release(), true));

    if (reader == nullptr)
        throw HostError("cannot read audio from " + file.getFullPathName() +
                        " (expected a WAV or AIFF file)");

    if (reader->numChannels < 1 || reader->numChannels > 2)
        throw HostError("the input has " + juce::String(reader->numChannels) +
                        " channels; mono or stereo is needed: " + file.getFullPathName());

    // The upper limit also keeps the casts of the length to int below from losing anything.
    if (reader->lengthInSamples <= 0 || reader->lengthInSamples > maxInputSamples)
        throw HostError("the input's length of " + juce::String(reader->lengthInSamples) +
                        " samples is out of range: " + file.getFullPathName());

    if (reader->sampleRate < 8000.0 || reader->sampleRate > 384000.0)
        throw HostError("the input's sample rate " + juce::String(reader->sampleRate) +
                        " Hz is out of range 8000 to 384000: " + file.getFullPathName());

    AudioClip clip;
    clip.sampleRate = reader->sampleRate;
    clip.samples.setSize((int)reader->numChannels, (int)reader->lengthInSamples);

    // The two flags ask for the left and the right channel; integer samples arrive converted to
    // float.
    if (!reader->read(&clip.samples, 0, (int)reader->lengthInSamples, 0, true, true))
        throw HostError("cannot read the samples of " + file.getFullPathName());

    return clip;
}

juce::Result WavFile::write(const juce::File& file, const AudioClip& clip)
{
    // An existing file would be opened at its end, so the path must be new.
    auto stream = std::make_unique<juce::FileOutputStream>(file);

    if (!stream->openedOk())
        return stream->getStatus();

    juce::WavAudioFormat wav;
    // At 32 bits JUCE's WAV writer stores float samples. It gets a raw pointer here, and the
    // unique_ptr keeps ownership in case no writer is made.
    std::unique_ptr<juce::AudioFormatWriter> writer(wav.createWriterFor(
        stream.get(), clip.sampleRate, (unsigned int)clip.samples.getNumChannels(), 32, {}, 0));

    if (writer == nullptr)
        return juce::Result::fail("the WAV writer refused the format");

    // Released only after success, as two owners would delete the stream twice. The raw pointer
    // stays valid as long as writer lives, which covers the status query at the end.
    auto* const output = stream.release(); // the writer owns the stream now

    // The flush also brings the length fields in the WAV header up to date with the samples
    // written.
    if (!writer->writeFromAudioSampleBuffer(clip.samples, 0, clip.samples.getNumSamples()) ||
        !writer->flush())
        return juce::Result::fail("the samples could not be written");

    return output->getStatus();
}
