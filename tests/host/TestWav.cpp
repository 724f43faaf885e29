/*
 * Turns TestAudio into the bytes of a WAV file and back. The writer assembles the whole file in
 * memory with the little-endian put helpers and stores it in one call. The reader loads the whole
 * file and walks its chunks, keeping the format chunk's fields to decode the data chunk that has
 * to come after it. Its errors are thrown as std::runtime_error, some of them by the bounds check
 * in get.
 */
#include "TestWav.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace
{
constexpr std::uint16_t pcmFormat = 1;
constexpr std::uint16_t floatFormat = 3;
constexpr std::uint16_t extensibleFormat = 0xfffe;

void put16(std::string& bytes, std::uint16_t value)
{
    bytes.push_back((char)(value & 0xff));
    bytes.push_back((char)(value >> 8));
}

void put32(std::string& bytes, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back((char)((value >> shift) & 0xff));
}

// Assembles up to four bytes, lowest first: the bytes 34 12 give 0x1234. Going through unsigned
// char keeps a byte of 0x80 or more from sign-extending over the higher bits.
std::uint32_t get(const std::string& bytes, size_t offset, int numBytes)
{
    if (offset + (size_t)numBytes > bytes.size())
        throw std::runtime_error("truncated WAV");

    std::uint32_t value = 0;

    for (int i = 0; i < numBytes; ++i)
        value |= (std::uint32_t)(unsigned char)bytes[offset + (size_t)i] << (8 * i);

    return value;
}
} // namespace

void TestWav::write(const std::string& path, const TestAudio& audio)
{
    const auto channels = (std::uint16_t)audio.numChannels();
    const auto frames = (std::uint32_t)audio.numSamples();
    // Four bytes per float sample: 100 stereo frames make 800 bytes.
    const auto dataBytes = frames * channels * 4u;

    std::string bytes = "RIFF";
    // The RIFF size leaves out its own 8-byte header. What precedes the samples after it is 4
    // bytes for WAVE, 24 for the format chunk and 8 for the data chunk's header, hence 36.
    put32(bytes, 36 + dataBytes);
    bytes += "WAVEfmt ";
    put32(bytes, 16);
    put16(bytes, floatFormat);
    put16(bytes, channels);
    put32(bytes, (std::uint32_t)audio.sampleRate);
    put32(bytes, (std::uint32_t)audio.sampleRate * channels * 4u);
    put16(bytes, (std::uint16_t)(channels * 4));
    put16(bytes, 32);
    bytes += "data";
    put32(bytes, dataBytes);

    // Samples are interleaved frame by frame. The frame count comes from the first channel, so the
    // others must be at least as long.
    for (std::uint32_t n = 0; n < frames; ++n)
        for (const auto& channel : audio.channels)
        {
            std::uint32_t raw;
            std::memcpy(&raw, &channel[n], 4);
            put32(bytes, raw);
        }

    std::ofstream stream(path, std::ios::binary);
    stream.write(bytes.data(), (std::streamsize)bytes.size());
}

TestAudio TestWav::read(const std::string& path)
{
    std::ifstream stream(path, std::ios::binary);

    if (!stream)
        throw std::runtime_error("cannot open " + path);

    const std::string bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());

    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        throw std::runtime_error("not a WAV file: " + path);

    TestAudio audio;
    std::uint16_t format = 0, channels = 0;
    size_t offset = 12;

    while (offset + 8 <= bytes.size())
    {
        const auto id = bytes.substr(offset, 4);
        const auto size = get(bytes, offset + 4, 4);
        const auto body = offset + 8;

        if (id == "fmt ")
        {
            format = (std::uint16_t)get(bytes, body, 2);
            channels = (std::uint16_t)get(bytes, body + 2, 2);
            audio.sampleRate = get(bytes, body + 4, 4);
            audio.bitsPerSample = (int)get(bytes, body + 14, 2);

            if (format == extensibleFormat)
                format = (std::uint16_t)get(bytes, body + 24, 2); // the sub-format GUID starts with the tag
        }
        else if (id == "data")
        {
            // A count of zero means no usable format chunk came first, and it would make the
            // division below one by zero.
            if (channels == 0)
                throw std::runtime_error("WAV data before its format");

            const auto bytesPerSample = (size_t)audio.bitsPerSample / 8;
            const auto frames = size / (bytesPerSample * channels);
            audio.isFloat = format == floatFormat;

            if (!(format == pcmFormat || (audio.isFloat && audio.bitsPerSample == 32)))
                throw std::runtime_error("unsupported WAV sample format");

            audio.channels.assign(channels, std::vector<float>(frames));

            for (size_t n = 0; n < frames; ++n)
                for (size_t c = 0; c < channels; ++c)
                {
                    const auto at = body + (n * channels + c) * bytesPerSample;
                    const auto raw = get(bytes, at, (int)bytesPerSample);
                    float value;

                    if (audio.isFloat)
                        std::memcpy(&value, &raw, 4);
                    else
                    {
                        // Moves the sample's sign bit up to bit 31, so one divisor serves the
                        // integer depths. A 16-bit 0x4000 shifted by 16 is 0x40000000, which gives
                        // 0.5.
                        const auto shift = 32 - audio.bitsPerSample;
                        value = (float)((double)(std::int32_t)(raw << shift) / 2147483648.0);
                    }

                    audio.channels[c][n] = value;
                }

            return audio;
        }

        // Chunk bodies are padded to an even length and the size does not count the pad: a body of
        // 5 bytes takes 6.
        offset = body + size + (size & 1);
    }

    throw std::runtime_error("WAV without data: " + path);
}
