/*
 * Builds WAV and AIFF files in memory as byte strings, from layouts that can also describe damaged
 * files. wav() and aiff() first encode the samples, then write the header fields, then join the
 * chunks in file order. An override in a layout, such as declaredFrames or bitsPerSample, changes
 * what the headers claim but not the sample bytes, so header and data can disagree on purpose.
 * quantised() shares the PCM rounding with the encoder, so a test can compare a reader's output
 * with it.
 */
#include "AudioFileBytes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

namespace
{
// Writes the low numBytes bytes, lowest first, and drops the rest: 0x1234 in two bytes gives 34
// 12. A negative number converted to uint64_t keeps its two's complement form, so -1 in three
// bytes gives ff ff ff.
void putLittle(std::string& bytes, std::uint64_t value, int numBytes)
{
    for (int i = 0; i < numBytes; ++i)
        bytes.push_back((char)((value >> (8 * i)) & 0xff));
}

void putBig(std::string& bytes, std::uint64_t value, int numBytes)
{
    for (int i = numBytes - 1; i >= 0; --i)
        bytes.push_back((char)((value >> (8 * i)) & 0xff));
}

int bitsOf(SampleEncoding encoding)
{
    switch (encoding)
    {
    case SampleEncoding::pcm8:
        return 8;
    case SampleEncoding::pcm16:
        return 16;
    case SampleEncoding::pcm24:
        return 24;
    case SampleEncoding::pcm32:
    case SampleEncoding::float32:
        return 32;
    case SampleEncoding::float64:
        return 64;
    }

    // Reached only by a value that is no enumerator; each named encoding returns inside the
    // switch.
    return 0;
}

bool isFloat(SampleEncoding encoding)
{
    return encoding == SampleEncoding::float32 || encoding == SampleEncoding::float64;
}

/** The integer a PCM sample is stored as (signed, full scale 2^(bits-1)). */
std::int64_t pcmValue(float sample, int bits)
{
    const auto scale = std::ldexp(1.0, bits - 1);
    // Positive full scale has no integer of its own, so it is clamped: at 16 bits 1.0 scales to
    // 32768 and is stored as 32767, while -1.0 gives exactly -32768. A NaN sample also ends up at
    // scale - 1, because fmin returns its other argument.
    return (std::int64_t)std::llround(std::fmax(-scale, std::fmin(scale - 1.0, (double)sample * scale)));
}

/** The samples' bytes in the file's order; WAV stores 8-bit PCM unsigned, AIFF signed. */
std::string encodeSamples(const std::vector<float>& samples, SampleEncoding encoding, bool bigEndian,
                          bool unsigned8)
{
    std::string bytes;
    const auto bits = bitsOf(encoding);
    const auto put = [&](std::uint64_t value, int numBytes)
    { bigEndian ? putBig(bytes, value, numBytes) : putLittle(bytes, value, numBytes); };

    for (const auto sample : samples)
    {
        if (encoding == SampleEncoding::float32)
        {
            // The float's bit pattern is copied to an integer and then written by shifts, so the
            // file's byte order does not depend on the machine's.
            std::uint32_t raw;
            std::memcpy(&raw, &sample, 4);
            put(raw, 4);
        }
        else if (encoding == SampleEncoding::float64)
        {
            const auto wide = (double)sample;
            std::uint64_t raw;
            std::memcpy(&raw, &wide, 8);
            put(raw, 8);
        }
        else
        {
            auto value = pcmValue(sample, bits);

            // Moves the signed range -128..127 to 0..255, so silence is stored as 128.
            if (bits == 8 && unsigned8)
                value += 128;

            put((std::uint64_t)value, bits / 8);
        }
    }

    return bytes;
}

/** The sample rate as the 80-bit extended float of an AIFF common chunk. */
std::string extendedRate(std::uint32_t rate)
{
    int exponent = 0;

    // Finds the position of the highest set bit. For 48000, which lies between 32768 and 65536,
    // the exponent is 15.
    while ((rate >> (exponent + 1)) != 0)
        ++exponent;

    std::string bytes;
    putBig(bytes, (std::uint64_t)(16383 + exponent), 2);
    // This format stores the leading 1 of the mantissa explicitly, so the shift brings the highest
    // set bit to bit 63. For 48000 the exponent field is 16383 + 15 = 16398 and the mantissa is
    // 48000 shifted left by 48.
    putBig(bytes, (std::uint64_t)rate << (63 - exponent), 8);
    return bytes;
}
} // namespace

std::string AudioFileBytes::chunk(const std::string& id, const std::string& body)
{
    std::string bytes = id;
    // The length leaves out the pad byte: a 5-byte body is written with length 5 but takes 14
    // bytes, header and padding included.
    putLittle(bytes, body.size(), 4);
    bytes += body;

    if (body.size() % 2 != 0)
        bytes.push_back('\0');

    return bytes;
}

std::vector<float> AudioFileBytes::quantised(const std::vector<float>& samples, SampleEncoding encoding)
{
    if (isFloat(encoding))
        return samples;

    const auto bits = bitsOf(encoding);
    std::vector<float> values;

    // Dividing by the encoder's scale makes 1.0 at 16 bits come back as 32767/32768. The 8-bit
    // offset of WAV is not needed here, since a reader takes it off again.
    for (const auto sample : samples)
        values.push_back((float)((double)pcmValue(sample, bits) / std::ldexp(1.0, bits - 1)));

    return values;
}

std::string AudioFileBytes::wav(const WavLayout& layout)
{
    constexpr std::uint32_t rate = 48000;
    // An override reaches the format fields, the block size and the data length, while the samples
    // below are still encoded with the encoding's own width.
    const auto bits = layout.bitsPerSample != 0 ? layout.bitsPerSample : bitsOf(layout.encoding);
    const auto tag =
        layout.formatTag != 0 ? layout.formatTag : (std::uint16_t)(isFloat(layout.encoding) ? 3 : 1);
    const auto blockAlign = (std::uint32_t)(layout.channels * bits / 8);
    const auto samples = encodeSamples(layout.samples, layout.encoding, false, true);
    const auto frames = layout.declaredFrames >= 0
                            ? (std::uint64_t)layout.declaredFrames
                            : (std::uint64_t)(layout.samples.size() / (size_t)std::max(1, layout.channels));
    // With a declared frame count the data chunk claims that many frames, whatever follows: 1000
    // frames of 16-bit stereo claim 4000 bytes. Without channels the block size is 0, so the real
    // byte count is used.
    const auto dataLength = layout.channels > 0 ? frames * blockAlign : (std::uint64_t)samples.size();

    std::string format;
    putLittle(format, layout.extensible ? 0xfffe : tag, 2);
    putLittle(format, (std::uint64_t)layout.channels, 2);
    putLittle(format, rate, 4);
    putLittle(format, rate * blockAlign, 4);
    putLittle(format, blockAlign, 2);
    putLittle(format, (std::uint64_t)bits, 2);

    if (layout.extensible)
    {
        putLittle(format, 22, 2);                           // extension size
        putLittle(format, (std::uint64_t)bits, 2);          // valid bits
        putLittle(format, layout.channels == 2 ? 3 : 4, 4); // channel mask: L R, or centre
        // The extensible tag has taken the place of the real one, which goes at the start of the
        // GUID instead. The braces build the string from 16 single characters, so its zero bytes
        // are kept.
        format += layout.extensibleGuid.empty()
                      ? std::string{(char)tag,  0, 0, 0,          0, 0,    0x10,       0,
                                    (char)0x80, 0, 0, (char)0xaa, 0, 0x38, (char)0x9b, 0x71}
                      : layout.extensibleGuid;
    }

    const auto formatLength = layout.formatLength != 0 ? layout.formatLength : (std::uint32_t)format.size();
    // Only ever shortens. A formatLength of 14 cuts off the bits field, but one of 100 is just
    // written as the length, with the 16 or 40 real bytes after it.
    format.resize(std::min<size_t>(format.size(), formatLength));

    std::string formatChunk = "fmt ";
    putLittle(formatChunk, formatLength, 4);
    formatChunk += format;

    std::string dataChunk = "data";
    putLittle(dataChunk, layout.rf64 ? 0xffffffffu : dataLength, 4);
    dataChunk += samples;

    if (samples.size() % 2 != 0 && !layout.chunksAfterData.empty())
        dataChunk.push_back('\0');

    std::string body = "WAVE";

    if (layout.rf64)
    {
        // This must stay the first chunk after "WAVE", because the RIFF length is later written
        // into it at a fixed offset.
        std::string ds64;
        putLittle(ds64, 0, 8); // the RIFF length, filled in below
        putLittle(ds64, dataLength, 8);
        putLittle(ds64, frames, 8);
        putLittle(ds64, 0, 4); // no table
        body += chunk("ds64", ds64);
    }

    body += layout.chunksBeforeFormat;

    if (layout.dataBeforeFormat && !layout.omitData)
        body += dataChunk;

    if (!layout.omitFormat)
        body += formatChunk;

    body += layout.chunksBeforeData;

    if (!layout.dataBeforeFormat && !layout.omitData)
        body += dataChunk;

    body += layout.chunksAfterData;

    // Counts "WAVE" and all the chunks, but not the 8 bytes of the outer id and length, so it can
    // be taken only once the body is complete.
    const auto riffLength =
        layout.riffLength >= 0 ? (std::uint64_t)layout.riffLength : (std::uint64_t)body.size();
    std::string bytes = layout.rf64 ? "RF64" : "RIFF";
    putLittle(bytes, layout.rf64 ? 0xffffffffu : riffLength, 4);

    if (layout.rf64)
    {
        // Eight bytes replace the eight zeros put there earlier, so the body keeps the size just
        // measured.
        std::string riff64;
        putLittle(riff64, riffLength, 8);
        body.replace(4 + 8, 8, riff64); // after "WAVE" and the ds64 chunk header
    }

    return bytes + body;
}

std::string AudioFileBytes::aiff(const AiffLayout& layout)
{
    const auto bits = layout.bitsPerSample != 0 ? layout.bitsPerSample : bitsOf(layout.encoding);
    const auto frames = layout.declaredFrames >= 0
                            ? (std::uint64_t)layout.declaredFrames
                            : (std::uint64_t)(layout.samples.size() / (size_t)std::max(1, layout.channels));
    const auto isAifc = !layout.compression.empty();
    const auto samples = encodeSamples(layout.samples, layout.encoding, layout.compression != "sowt", false);
    // Differs from chunk() in writing a big-endian length, and in taking that length from the
    // caller, so that it may differ from the body's size.
    const auto chunkOf = [](const std::string& id, const std::string& body, std::uint64_t length)
    {
        std::string bytes = id;
        putBig(bytes, length, 4);
        bytes += body;

        if (body.size() % 2 != 0)
            bytes.push_back('\0');

        return bytes;
    };

    std::string common;
    putBig(common, (std::uint64_t)layout.channels, 2);
    putBig(common, frames, 4);
    putBig(common, (std::uint64_t)bits, 2);
    common += extendedRate(48000);

    // The explicit count is needed: without it the string would end at its first zero and nothing
    // would be added.
    if (isAifc)
        common += layout.compression + std::string("\0\0", 2); // type and an empty name

    std::string sound;
    putBig(sound, 0, 8); // offset and block size
    sound += samples;
    // The true length includes the 8 bytes of offset and block size, so 100 bytes of samples give
    // 108.
    const auto soundLength = layout.soundLength >= 0 ? (std::uint64_t)layout.soundLength : sound.size();

    std::string body = isAifc ? "AIFC" : "AIFF";

    if (isAifc)
        body += chunkOf("FVER", std::string("\xa2\x80\x51\x40", 4), 4);

    if (!layout.omitCommon)
        body += chunkOf("COMM", common, common.size());

    body += chunkOf("SSND", sound, soundLength);

    std::string bytes = "FORM";
    // Always the real size of the body, even when soundLength makes the SSND chunk claim another.
    putBig(bytes, body.size(), 4);
    return bytes + body;
}

void AudioFileBytes::writeFile(const std::string& path, const std::string& bytes)
{
    // Binary mode keeps a sample byte that equals a newline from being translated on platforms
    // that do so. An existing file is replaced.
    std::ofstream stream(path, std::ios::binary);
    stream.write(bytes.data(), (std::streamsize)bytes.size());
}
