/*
 * Walks the chunks of an AIFF or AIFF-C stream and throws a HostError on the first inconsistency
 * it finds. The common chunk supplies the channel count, sample width and frame count; the sound
 * chunk is then measured against them, so the common chunk has to come first. A normal return is
 * the only sign of success, and the stream is left wherever the walk stopped.
 */
#include "AiffStructure.h"

#include "HostError.h"

#include <cstring>
#include <optional>

namespace
{
constexpr juce::uint32 minCommonLength = 18;
constexpr juce::uint32 soundHeaderLength = 8; // offset and block size before the sound data

/** The four characters of a chunk id or compression type as text when printable, else in hex. */
juce::String describeId(const char* id)
{
    // A byte above 0x7f is caught whether char is signed or not: it is either negative, so below
    // 0x20, or above 0x7e.
    for (int i = 0; i < 4; ++i)
        if (id[i] < 0x20 || id[i] > 0x7e)
            return "0x" + juce::String::toHexString(id, 4, 0);

    return "'" + juce::String(id, 4) + "'";
}

struct CommonChunk
{
    int numChannels = 0;
    juce::int64 numFrames = 0;
    int bitsPerSample = 0;

    // Two channels of 24 bits give 48 >> 3 = 6. The checks in readCommon keep this at 1 or more,
    // so checkSound can divide by it.
    juce::int64 bytesPerFrame() const { return ((juce::int64)numChannels * bitsPerSample) >> 3; }
};

class AiffChecker
{
public:
    AiffChecker(juce::InputStream& input, const juce::String& fileName)
        : in(input), name(fileName), fileSize(input.getTotalLength())
    {
    }

    void check()
    {
        char formId[4], formType[4];
        readExactly(formId, 4);
        // The size field leaves out itself and the form id, hence the 8; widening first keeps a
        // size near 2^32 from wrapping.
        const auto end = (juce::int64)readUint32() + 8;
        readExactly(formType, 4);

        if (std::memcmp(formType, "AIFF", 4) != 0 && std::memcmp(formType, "AIFC", 4) != 0)
            throw HostError("cannot read audio from " + name + " (expected a WAV or AIFF file)");

        std::optional<CommonChunk> common;
        bool haveSound = false;

        // Fewer than 8 bytes left cannot hold a chunk header, so a short tail ends the walk
        // without an error.
        while (in.getPosition() < end && in.getPosition() + 8 <= fileSize)
        {
            char id[4];
            readExactly(id, 4);
            const auto length = readUint32();
            const auto body = in.getPosition();

            if (body + length > fileSize)
                damaged("its " + describeId(id) + " chunk runs " + juce::String(body + length - fileSize) +
                        " bytes past the end of the file");

            if (std::memcmp(id, "COMM", 4) == 0)
                common = readCommon(length);
            else if (std::memcmp(id, "SSND", 4) == 0)
            {
                if (!common.has_value())
                    damaged("its sound data comes before the common chunk");

                checkSound(length, *common);
                haveSound = true;
            }

            // Chunks are padded to an even length: a length of 5 moves on by 6. Seeking from body
            // makes it irrelevant how much of the chunk was read.
            in.setPosition(body + length + (length & 1));
        }

        if (!common.has_value())
            damaged("it has no common (COMM) chunk");

        if (!haveSound)
            damaged("it has no sound data (SSND) chunk");
    }

private:
    [[noreturn]] void damaged(const juce::String& why) const
    {
        throw HostError("the AIFF file " + name + " is damaged: " + why);
    }

    void readExactly(void* destination, int numBytes)
    {
        if (in.read(destination, numBytes) != numBytes)
            damaged("the file ends inside a chunk");
    }

    juce::uint32 readUint32()
    {
        unsigned char bytes[4];
        readExactly(bytes, 4);
        return juce::ByteOrder::bigEndianInt(bytes);
    }

    juce::uint16 readUint16()
    {
        unsigned char bytes[2];
        readExactly(bytes, 2);
        return juce::ByteOrder::bigEndianShort(bytes);
    }

    CommonChunk readCommon(juce::uint32 length)
    {
        if (length < minCommonLength)
            damaged("its common chunk is " + juce::String(length) + " bytes long, less than 18");

        CommonChunk common;
        common.numChannels = readUint16();
        common.numFrames = readUint32();
        common.bitsPerSample = readUint16();
        in.skipNextBytes(10); // the sample rate: range-checked after the reader opens the file
        auto isFloat = false;

        // The 18 bytes passed so far are 2 + 4 + 2 + 10; a longer chunk goes on with the AIFF-C
        // compression type.
        if (length > minCommonLength)
        {
            char compression[4];
            readExactly(compression, 4);
            const auto is = [&compression](const char* type)
            { return std::memcmp(compression, type, 4) == 0; };
            isFloat = is("fl32") || is("FL32");

            if (!isFloat && !is("NONE") && !is("twos") && !is("sowt"))
                throw HostError("cannot read audio from " + name + ": AIFF-C compression " +
                                describeId(compression) + " is not supported");
        }

        if (common.numChannels == 0)
            damaged("its common chunk declares no channels");

        const auto bits = common.bitsPerSample;

        if (isFloat ? bits != 32 : (bits != 8 && bits != 16 && bits != 24 && bits != 32))
            damaged(juce::String(bits) + " bits per sample is impossible (" +
                    (isFloat ? "32 for float" : "8, 16, 24 or 32") + ")");

        return common;
    }

    void checkSound(juce::uint32 length, const CommonChunk& common)
    {
        if (length < soundHeaderLength)
            damaged("its sound data chunk is shorter than its own header");

        const auto offset = readUint32();
        // Signed 64-bit arithmetic lets an offset beyond the data give a negative count instead of
        // a huge one. With length 4008, offset 0 and 4 bytes per frame, 4000 / 4 = 1000 frames are
        // held.
        const auto held =
            ((juce::int64)length - soundHeaderLength - (juce::int64)offset) / common.bytesPerFrame();

        // More sound data than declared passes; only a shortage is an error.
        if (held < common.numFrames)
            damaged("its common chunk declares " + juce::String(common.numFrames) +
                    " frames but its sound data holds only " +
                    juce::String(juce::jmax((juce::int64)0, held)));
    }

    juce::InputStream& in;
    juce::String name;
    juce::int64 fileSize;
};
} // namespace

void AiffStructure::check(juce::InputStream& in, const juce::String& name)
{
    AiffChecker(in, name).check();
}
