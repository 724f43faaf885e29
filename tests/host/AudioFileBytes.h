#pragma once

#include <cstdint>
#include <string>
#include <vector>

/** The sample encodings the host's readers are tested with. */
enum class SampleEncoding
{
    pcm8,
    pcm16,
    pcm24,
    pcm32,
    float32,
    float64
};

/** A WAV (RIFF or RF64) file put together chunk by chunk, so that a test can describe a sound file
    exactly or damage one part of it on purpose. */
struct WavLayout
{
    SampleEncoding encoding = SampleEncoding::pcm16;
    int channels = 1;
    std::vector<float> samples; // interleaved, in -1..1

    bool rf64 = false;
    bool extensible = false;
    std::uint16_t formatTag = 0;      // 0: the tag the encoding implies
    int bitsPerSample = 0;            // 0: the bits the encoding implies
    std::uint32_t formatLength = 0;   // 0: 16, or 40 when extensible
    std::int64_t declaredFrames = -1; // -1: the frames the samples make
    std::int64_t riffLength = -1;     // -1: the true length
    std::string chunksBeforeFormat;   // whole chunks, as chunk() makes them
    std::string chunksBeforeData;
    std::string chunksAfterData;
    std::string extensibleGuid; // empty: the standard GUID for the tag
    bool dataBeforeFormat = false;
    bool omitFormat = false;
    bool omitData = false;
};

/** An AIFF or AIFF-C file put together the same way. */
struct AiffLayout
{
    SampleEncoding encoding = SampleEncoding::pcm16;
    int channels = 1;
    std::vector<float> samples; // interleaved, in -1..1

    std::string compression;          // empty: AIFF; otherwise AIFF-C with this type ("NONE", "sowt", "fl32")
    int bitsPerSample = 0;            // 0: the bits the encoding implies
    std::int64_t declaredFrames = -1; // -1: the frames the samples make
    std::int64_t soundLength = -1;    // -1: the true length of the SSND chunk
    bool omitCommon = false;
};

class AudioFileBytes
{
public:
    static std::string wav(const WavLayout& layout);
    static std::string aiff(const AiffLayout& layout);

    /** A chunk with a little-endian length, padded to an even size (as RIFF wants). */
    static std::string chunk(const std::string& id, const std::string& body);

    /** The samples as the file's encoding stores them and a reader gives them back. */
    static std::vector<float> quantised(const std::vector<float>& samples, SampleEncoding encoding);

    static void writeFile(const std::string& path, const std::string& bytes);
};
