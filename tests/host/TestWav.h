#pragma once

#include <string>
#include <vector>

/** Audio as the tests see it: one vector of samples per channel. */
struct TestAudio
{
    std::vector<std::vector<float>> channels;
    double sampleRate = 48000.0;
    int bitsPerSample = 0;
    bool isFloat = false;

    int numChannels() const { return (int)channels.size(); }
    int numSamples() const { return channels.empty() ? 0 : (int)channels.front().size(); }
};

/** A small WAV reader and writer of its own, so that the tests check the host's files independently
    of the library the host writes them with. */
class TestWav
{
public:
    /** Writes 32-bit float WAV. */
    static void write(const std::string& path, const TestAudio& audio);

    /** Reads 16/24/32-bit integer or 32-bit float WAV; throws std::runtime_error on anything else. */
    static TestAudio read(const std::string& path);
};
