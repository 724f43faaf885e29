/*
 * Walks the chunks of a RIFF or RF64 file and throws when the structure is broken or the sample
 * format is one the program does not take. The stream's position is the shared state: the read
 * helpers move it on, so fields must be read in file order, and the chunk loop sets it anew after
 * each chunk. The format chunk yields the frame size with which a later data chunk is reported,
 * which is why the two must come in that order. The samples themselves are not read.
 */
#include "WavStructure.h"

#include "HostError.h"

#include <cstring>
#include <optional>

namespace
{
constexpr juce::uint16 pcmTag = 1;
constexpr juce::uint16 floatTag = 3;
constexpr juce::uint16 extensibleTag = 0xfffe;
constexpr juce::uint32 minFormatLength = 16;
constexpr juce::uint32 minExtensibleFormatLength = 40;
constexpr juce::uint32 minDs64Length = 28;

// The tail shared by the PCM and float sub-format GUIDs of WAVE_FORMAT_EXTENSIBLE (after the format
// tag), and the whole ambisonic PCM GUID, as JUCE's reader accepts them; little-endian as in the file.
constexpr unsigned char standardGuidTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                                0x00, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71};
// Its tail differs from the standard one, so it has to be compared as a whole.
constexpr unsigned char ambisonicPcmGuid[16] = {0x01, 0x00, 0x00, 0x00, 0x21, 0x07, 0xd3, 0x11,
                                                0x86, 0x44, 0xc8, 0xc1, 0xca, 0x00, 0x00, 0x00};

// The parts of a format chunk that the later checks need.
struct SampleFormat
{
    bool isFloat = false;
    int bitsPerSample = 0;
    int numChannels = 0;

    // Stereo at 24 bits gives 2 * 24 / 8 = 6. Formats returned by readFormat have at least one
    // channel and 8 bits, so the result is never zero and checkData can divide by it.
    juce::int64 bytesPerFrame() const { return (juce::int64)numChannels * bitsPerSample / 8; }
};

/** The chunk id as text when it is printable, else in hex. */
juce::String describeId(const char* id)
{
    // A byte from 0x80 up counts as unprintable whether char is signed or not.
    for (int i = 0; i < 4; ++i)
        if (id[i] < 0x20 || id[i] > 0x7e)
            return "0x" + juce::String::toHexString(id, 4, 0);

    return "'" + juce::String(id, 4) + "'";
}

// Serves for one pass over one stream, which must stand at the start of the file when check is
// called.
class WavChecker
{
public:
    WavChecker(juce::InputStream& input, const juce::String& fileName)
        : in(input), name(fileName), fileSize(input.getTotalLength())
    {
    }

    void check()
    {
        char riffId[4], waveId[4];
        readExactly(riffId, 4, "its header");
        const auto riffLength = (juce::uint64)readUint32();
        readExactly(waveId, 4, "its header");

        if (std::memcmp(waveId, "WAVE", 4) != 0)
            unsupported("a RIFF file that is not WAVE (expected a WAV or AIFF file)");

        const auto isRf64 = std::memcmp(riffId, "RF64", 4) == 0;
        // The RIFF length leaves out the id and the length field themselves, 8 bytes together: a
        // file of 1044 bytes declares 1036.
        auto end = riffLength + 8; // where the reader stops walking chunks
        juce::uint64 rf64DataLength = 0;

        if (isRf64)
        {
            char ds64Id[4];
            readExactly(ds64Id, 4, "its ds64 chunk");
            const auto ds64Length = readUint32();

            if (std::memcmp(ds64Id, "ds64", 4) != 0 || ds64Length < minDs64Length)
                damaged("an RF64 file must start with a ds64 chunk of at least 28 bytes");

            // RIFF chunks are padded to an even length, so a length of 29 moves on by 30. The pad
            // byte is left out of the check on the next line, which allows a file that ends
            // without it.
            const auto ds64End = in.getPosition() + ds64Length + (ds64Length & 1);
            requireInside(in.getPosition() + ds64Length, "'ds64'");
            // RF64 keeps the real sizes here in 64 bits; this one takes the place of the 32-bit
            // length read above.
            end = readUint64() + 8;
            rf64DataLength = readUint64();
            in.setPosition(ds64End);
        }

        std::optional<SampleFormat> format;
        bool haveData = false, dataBeforeFormat = false;

        // Ends at the declared end or when fewer than 8 bytes remain, too few for another chunk
        // header, so a short remainder is ignored.
        while ((juce::uint64)in.getPosition() < end && in.getPosition() + 8 <= fileSize)
        {
            char id[4];
            readExactly(id, 4, "a chunk header");
            auto length = (juce::uint64)readUint32();
            const auto body = in.getPosition();

            // A zero in the ds64 chunk leaves the data chunk's own 32-bit length in force.
            if (std::memcmp(id, "data", 4) == 0 && isRf64 && rf64DataLength > 0)
                length = rf64DataLength;

            if (std::memcmp(id, "fmt ", 4) == 0)
            {
                // Checked before parsing, so a format chunk cut off by the end of the file is
                // reported with the number of missing bytes.
                requireInside(body + (juce::int64)length, "'fmt '");
                format = readFormat((juce::uint32)length);
            }
            else if (std::memcmp(id, "data", 4) == 0)
            {
                // Without a format the frame size is unknown, so the case is only noted here and
                // reported after the loop.
                if (format.has_value())
                    checkData(body, length, *format);
                else
                    dataBeforeFormat = true;

                haveData = true;
            }
            else
            {
                requireInside(body + (juce::int64)length, describeId(id));
            }

            // Counted from the body and not from the current position, because readFormat stops
            // partway and the other branches read nothing. An odd length of 5 moves on by 6.
            in.setPosition(body + (juce::int64)(length + (length & 1)));
        }

        // Tested first, so a file with data but no format at all is reported as lacking the
        // format, not as having the two in the wrong order.
        if (!format.has_value())
            damaged("it has no format chunk");

        if (dataBeforeFormat)
            damaged("its data chunk comes before the format chunk");

        if (!haveData)
            damaged("it has no data chunk");
    }

private:
    [[noreturn]] void damaged(const juce::String& why) const
    {
        throw HostError("the WAV file " + name + " is damaged: " + why);
    }

    [[noreturn]] void unsupported(const juce::String& why) const
    {
        throw HostError("cannot read audio from " + name + ": " + why);
    }

    // A short read counts as damage, so callers can use the bytes without a test of their own.
    void readExactly(void* destination, int numBytes, const juce::String& what)
    {
        if (in.read(destination, numBytes) != numBytes)
            damaged("the file ends inside " + what);
    }

    juce::uint16 readUint16()
    {
        unsigned char bytes[2];
        readExactly(bytes, 2, "a chunk");
        return (juce::uint16)(bytes[0] | (bytes[1] << 8));
    }

    juce::uint32 readUint32()
    {
        unsigned char bytes[4];
        readExactly(bytes, 4, "a chunk");
        return juce::ByteOrder::littleEndianInt(bytes);
    }

    juce::uint64 readUint64()
    {
        // The low half comes first in the file. Reading it in its own statement fixes the order,
        // which C++ leaves open between the operands of one expression.
        const auto low = (juce::uint64)readUint32();
        return low | ((juce::uint64)readUint32() << 32);
    }

    void requireInside(juce::int64 chunkEnd, const juce::String& chunk) const
    {
        // A chunk that ends exactly at the end of the file is accepted.
        if (chunkEnd > fileSize)
            damaged("its " + chunk + " chunk runs " + juce::String(chunkEnd - fileSize) +
                    " bytes past the end of the file");
    }

    // Expects the stream at the chunk's body and reads the fields in their file order. It returns
    // only PCM of 8, 16, 24 or 32 bits or float of 32 bits.
    SampleFormat readFormat(juce::uint32 length)
    {
        if (length < minFormatLength)
            damaged("its format chunk is " + juce::String(length) + " bytes long, less than 16");

        auto tag = readUint16();
        SampleFormat format;
        format.numChannels = readUint16();
        in.skipNextBytes(8); // sample rate and bytes per second: range-checked after the reader opens it
        // Read only to move the stream on to the bits per sample.
        const auto blockAlign = readUint16();
        format.bitsPerSample = readUint16();
        juce::ignoreUnused(blockAlign);

        if (tag == extensibleTag)
        {
            if (length < minExtensibleFormatLength)
                damaged("its extensible format chunk is " + juce::String(length) +
                        " bytes long, less than 40");

            // The 16 bytes read so far, these 8 and the 16 of the GUID make up the 40 required
            // above.
            in.skipNextBytes(8); // extension size, valid bits and channel mask
            unsigned char guid[16];
            readExactly(guid, 16, "the format chunk");

            // Either branch reduces the GUID to a plain tag, so the checks below treat extensible
            // and simple files alike. In the standard form the first two bytes are the tag: 03 00
            // gives 3, float.
            if (std::memcmp(guid, ambisonicPcmGuid, 16) == 0)
                tag = pcmTag;
            else if (std::memcmp(guid + 2, standardGuidTail, 14) == 0)
                tag = (juce::uint16)(guid[0] | (guid[1] << 8));
            else
                unsupported("its extensible sub-format is not PCM or float");
        }

        // Zero channels would make the frame size zero, by which checkData divides.
        if (format.numChannels == 0)
            damaged("its format chunk declares no channels");

        const auto bits = format.bitsPerSample;
        format.isFloat = tag == floatTag;

        if (tag == pcmTag && bits != 8 && bits != 16 && bits != 24 && bits != 32)
            damaged("PCM with " + juce::String(bits) + " bits per sample is impossible (8, 16, 24 or 32)");

        // Has to precede the next test, which would otherwise call 64-bit float impossible instead
        // of unsupported.
        if (format.isFloat && bits == 64)
            unsupported("64-bit float WAV is not supported; use 32-bit float or 16-, 24- or 32-bit PCM");

        if (format.isFloat && bits != 32)
            damaged("float with " + juce::String(bits) + " bits per sample is impossible (32)");

        // Other tags pass the bit-depth tests above untouched and end here.
        if (tag != pcmTag && tag != floatTag)
            unsupported("WAV format 0x" + juce::String::toHexString((int)tag) +
                        " is not supported (compressed?); use PCM or 32-bit float");

        return format;
    }

    void checkData(juce::int64 body, juce::uint64 length, const SampleFormat& format) const
    {
        // Clamped at zero before the cast, since a negative difference would turn into a huge
        // unsigned number.
        const auto present = (juce::uint64)juce::jmax((juce::int64)0, fileSize - body);
        const auto bytesPerFrame = (juce::uint64)format.bytesPerFrame();

        // Bytes are compared, but frames are reported: for 16-bit stereo, 4000 declared bytes
        // against 3000 present read as 1000 frames and 750.
        if (length > present)
            damaged("its data chunk declares " + juce::String((juce::int64)(length / bytesPerFrame)) +
                    " frames but the file holds only " +
                    juce::String((juce::int64)(present / bytesPerFrame)));
    }

    // Borrowed from the caller, who keeps the stream alive during the check.
    juce::InputStream& in;
    juce::String name;
    juce::int64 fileSize;
};
} // namespace

void WavStructure::check(juce::InputStream& in, const juce::String& name)
{
    WavChecker(in, name).check();
}
