#include "WavFile.h"

#include "HostError.h"

AudioClip WavFile::read(const juce::File& file)
{
    if (!file.existsAsFile())
        throw HostError("input file not found: " + file.getFullPathName());

    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    std::unique_ptr<juce::AudioFormatReader> reader(formats.createReaderFor(file));

    if (reader == nullptr)
        throw HostError("cannot read audio from " + file.getFullPathName() + " (expected a WAV file)");

    if (reader->numChannels < 1 || reader->numChannels > 2)
        throw HostError("the input has " + juce::String(reader->numChannels) +
                        " channels; mono or stereo is needed: " + file.getFullPathName());

    if (reader->lengthInSamples <= 0 || reader->lengthInSamples > maxInputSamples)
        throw HostError("the input's length of " + juce::String(reader->lengthInSamples) +
                        " samples is out of range: " + file.getFullPathName());

    if (reader->sampleRate < 8000.0 || reader->sampleRate > 384000.0)
        throw HostError("the input's sample rate " + juce::String(reader->sampleRate) +
                        " Hz is out of range 8000 to 384000: " + file.getFullPathName());

    AudioClip clip;
    clip.sampleRate = reader->sampleRate;
    clip.samples.setSize((int)reader->numChannels, (int)reader->lengthInSamples);

    if (!reader->read(&clip.samples, 0, (int)reader->lengthInSamples, 0, true, true))
        throw HostError("cannot read the samples of " + file.getFullPathName());

    return clip;
}

void WavFile::writeAtomically(const juce::File& file, const AudioClip& clip)
{
    if (!file.getParentDirectory().isDirectory())
        throw HostError("the output's folder does not exist: " + file.getParentDirectory().getFullPathName());

    juce::TemporaryFile temporary(file, juce::TemporaryFile::useHiddenFile);

    {
        auto stream = std::make_unique<juce::FileOutputStream>(temporary.getFile());

        if (!stream->openedOk())
            throw HostError("cannot write " + file.getFullPathName());

        juce::WavAudioFormat wav;
        std::unique_ptr<juce::AudioFormatWriter> writer(wav.createWriterFor(
            stream.get(), clip.sampleRate, (unsigned int)clip.samples.getNumChannels(), 32, {}, 0));

        if (writer == nullptr)
            throw HostError("cannot write WAV to " + file.getFullPathName());

        stream.release(); // the writer owns the stream now

        if (!writer->writeFromAudioSampleBuffer(clip.samples, 0, clip.samples.getNumSamples()))
            throw HostError("cannot write " + file.getFullPathName());

        if (!writer->flush())
            throw HostError("cannot write " + file.getFullPathName());
    }

    if (!temporary.overwriteTargetFileWithTemporary())
        throw HostError("cannot replace " + file.getFullPathName());
}
