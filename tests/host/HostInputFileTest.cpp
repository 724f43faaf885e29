// Input files: every WAV and AIFF whose structure holds what it declares reads sample for sample; a
// truncated or inconsistent one, or one in a format the reader would decode wrongly, is an error (one
// line, non-zero exit, no output), never a render padded with silence.
#include "AudioFileBytes.h"
#include "HostRunner.h"
#include "ScratchDirectory.h"
#include "TestPlugins.h"
#include "TestWav.h"
#include "ToneAnalysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sys/stat.h>

namespace
{
// The refusal cases below spell this count out in their expected messages ("declares 481 frames",
// "holds only 480"), so a new value must be changed there too.
constexpr int numFrames = 481; // odd, so that 8-bit mono data needs a pad byte

/** A 440 Hz sine at -6 dBFS per channel, interleaved (the second channel an octave higher). */
std::vector<float> sine(int channels, int frames = numFrames)
{
    std::vector<float> samples;

    // Frames outside, channels inside gives the interleaved order that the sample-for-sample test
    // indexes by. A sample depends on n and c but not on frames, so a longer sine starts with
    // exactly the samples of a shorter one.
    for (int n = 0; n < frames; ++n)
        for (int c = 0; c < channels; ++c)
            samples.push_back((float)(0.5 * std::sin(2.0 * M_PI * 440.0 * (c + 1) * n / 48000.0)));

    return samples;
}

// Fills in a consistent layout that a case can then bend in one respect. The samples are always
// sine(channels), which the reading test computes again for its expected values instead of taking
// them from the file.
WavLayout wavOf(SampleEncoding encoding, int channels = 1)
{
    WavLayout layout;
    layout.encoding = encoding;
    layout.channels = channels;
    layout.samples = sine(channels);
    return layout;
}

// The AIFF counterpart of wavOf. The compression is a four-character code such as "sowt" or
// "fl32"; the cases named Aiff leave it empty.
AiffLayout aiffOf(SampleEncoding encoding, int channels = 1, const std::string& compression = {})
{
    AiffLayout layout;
    layout.encoding = encoding;
    layout.channels = channels;
    layout.samples = sine(channels);
    layout.compression = compression;
    return layout;
}

// The file bytes of a layout after a change to it.
template <typename Change> std::string wavWith(WavLayout layout, Change change)
{
    // The change comes after the helper has set encoding and samples, so it can contradict them,
    // and before the bytes are built, so it reaches the file. The layout is a copy; the caller's
    // stays as it was.
    change(layout);
    return AudioFileBytes::wav(layout);
}

template <typename Change> std::string aiffWith(AiffLayout layout, Change change)
{
    change(layout);
    return AudioFileBytes::aiff(layout);
}

// The encoding and channels must be those the bytes were built with: the test derives the expected
// samples from these two fields and never from the bytes.
struct InputCase
{
    const char* name;
    std::string bytes;
    SampleEncoding encoding;
    int channels;
};

// GoogleTest finds this overload by the argument's type and prints the case by name; without it a
// failure would dump the raw memory of the struct.
void PrintTo(const InputCase& inputCase, std::ostream* os)
{
    *os << inputCase.name;
}

// Each file must yield exactly numFrames frames of sine(channels), since the test compares with
// that alone. The variations are in what surrounds the samples: extra chunks, an extensible
// format, a RIFF length of 0xffffffff, RF64, byte order.
std::vector<InputCase> readableInputs()
{
    using E = SampleEncoding;

    return {
        {"Pcm8", AudioFileBytes::wav(wavOf(E::pcm8)), E::pcm8, 1},
        {"Pcm16", AudioFileBytes::wav(wavOf(E::pcm16)), E::pcm16, 1},
        {"Pcm24", AudioFileBytes::wav(wavOf(E::pcm24)), E::pcm24, 1},
        {"Pcm32", AudioFileBytes::wav(wavOf(E::pcm32)), E::pcm32, 1},
        {"Float32", AudioFileBytes::wav(wavOf(E::float32)), E::float32, 1},
        {"StereoPcm16", AudioFileBytes::wav(wavOf(E::pcm16, 2)), E::pcm16, 2},
        {"ExtensibleFloat32", wavWith(wavOf(E::float32, 2), [](auto& l) { l.extensible = true; }), E::float32,
         2},
        {"ExtensiblePcm24", wavWith(wavOf(E::pcm24), [](auto& l) { l.extensible = true; }), E::pcm24, 1},
        {"OddChunkBeforeData",
         wavWith(wavOf(E::pcm16), [](auto& l) { l.chunksBeforeData = AudioFileBytes::chunk("note", "odd"); }),
         E::pcm16, 1},
        {"ChunkBeforeFormat",
         wavWith(wavOf(E::pcm16),
                 [](auto& l) { l.chunksBeforeFormat = AudioFileBytes::chunk("JUNK", "12345678"); }),
         E::pcm16, 1},
        {"ChunkAfterData",
         wavWith(wavOf(E::pcm8),
                 [](auto& l) { l.chunksAfterData = AudioFileBytes::chunk("LIST", "INFOxxxx"); }),
         E::pcm8, 1},
        {"RiffLengthOfAStreamingWriter", wavWith(wavOf(E::pcm16), [](auto& l) { l.riffLength = 0xffffffff; }),
         E::pcm16, 1},
        {"Rf64", wavWith(wavOf(E::float32, 2), [](auto& l) { l.rf64 = true; }), E::float32, 2},
        {"Aiff16", AudioFileBytes::aiff(aiffOf(E::pcm16)), E::pcm16, 1},
        {"Aiff24Stereo", AudioFileBytes::aiff(aiffOf(E::pcm24, 2)), E::pcm24, 2},
        {"Aiff8", AudioFileBytes::aiff(aiffOf(E::pcm8)), E::pcm8, 1},
        {"AifcSowt", AudioFileBytes::aiff(aiffOf(E::pcm16, 1, "sowt")), E::pcm16, 1},
        {"AifcFloat32", AudioFileBytes::aiff(aiffOf(E::float32, 2, "fl32")), E::float32, 2},
        {"AiffDeclaringFewerFramesThanItHolds",
         aiffWith(aiffOf(E::pcm16),
                  [](auto& l)
                  {
                      // The file holds 501 frames and declares 481. The first 481 equal sine(1),
                      // so the common expectation still fits, and reading on to the end of the
                      // sound data would fail the length check.
                      l.samples = sine(1, numFrames + 20);
                      l.declaredFrames = numFrames;
                  }),
         E::pcm16, 1},
    };
}

class HostReadsInput : public testing::TestWithParam<InputCase>
{
};

// Bypassed, the plug-in hands the input back: the output is the file's samples as stored.
TEST_P(HostReadsInput, SampleForSampleAsItsFormatStoresThem)
{
    SKIP_UNLESS_OUR_PLUGIN_IS_BUILT();
    const auto& inputCase = GetParam();
    ScratchDirectory scratch;
    // WAV and AIFF cases share this neutral name, so the host has to tell the formats apart by
    // content, not by extension.
    const auto input = scratch.file("in.audio");
    AudioFileBytes::writeFile(input, inputCase.bytes);

    const auto run = HostRunner::run(
        {"render", "--format", "vst3", "--bypass", "--in", input, "--out", scratch.file("out.wav")});
    // Stops here on failure, because reading an output that was not written would only hide the
    // host's own message.
    ASSERT_TRUE(run.succeeded()) << run.err;

    const auto output = TestWav::read(scratch.file("out.wav"));
    // Rounds the sine the way the encoding stores it, so that the loss of 8-bit data, for example,
    // is part of the expectation and not counted as an error of the reader.
    const auto expected = AudioFileBytes::quantised(sine(inputCase.channels), inputCase.encoding);
    // An exact length catches both padding and lost frames, which a comparison of the samples
    // alone might not show.
    ASSERT_EQ(output.numSamples(), numFrames);

    // The output is checked as stereo whatever the input was. The min() sends both sides of a mono
    // file to its single channel: frame 3 is sample 3 for either side, while in a stereo file the
    // right side of frame 3 is sample 3 * 2 + 1 = 7.
    for (int c = 0; c < 2; ++c)
    {
        std::vector<float> channel;

        for (int n = 0; n < numFrames; ++n)
            channel.push_back(
                expected[(size_t)(n * inputCase.channels + std::min(c, inputCase.channels - 1))]);

        // The tolerance is below one step of 24-bit PCM (about 1.2e-7), so a sample that is off by
        // a single step fails.
        EXPECT_LE(ToneAnalysis::maxDifference(output.channels[(size_t)c], channel), 1.0e-7)
            << "channel " << c;
    }
}

// The case name becomes the end of the test's name, so it must be unique in the list and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Formats, HostReadsInput, testing::ValuesIn(readableInputs()),
                         [](const auto& info) { return std::string(info.param.name); });

// Carries no encoding or channel count, as a refused file has no samples to compare.
struct BadInputCase
{
    const char* name;
    std::string bytes;
    const char* expectedError; // a part of the message
};

void PrintTo(const BadInputCase& badCase, std::ostream* os)
{
    *os << badCase.name;
}

std::vector<BadInputCase> badInputs()
{
    // A file whose header promises frames while its data chunk is empty. The count is free, so one
    // case can claim 80 million frames, 320 MB of float32, without the test having to write them.
    const auto headerOnly = [](std::int64_t frames)
    {
        return wavWith(wavOf(SampleEncoding::float32),
                       [frames](auto& l)
                       {
                           l.samples.clear();
                           l.declaredFrames = frames;
                       });
    };
    // Takes bytes off the end and leaves the header as it was. numBytes must not exceed the size,
    // or the unsigned subtraction wraps and substr returns the whole string.
    const auto cut = [](std::string bytes, size_t numBytes)
    { return bytes.substr(0, bytes.size() - numBytes); };
    // Mono, so a frame is 2 bytes and the data 481 * 2 = 962. Cutting 2 bytes leaves 480 frames;
    // cutting 1 leaves 961 bytes, which is still only 480 whole frames, hence the same message for
    // both.
    const auto pcm16 = AudioFileBytes::wav(wavOf(SampleEncoding::pcm16));
    using E = SampleEncoding;

    // Most cases break one thing, so that the message can come from that fault alone. The cuts
    // follow the WAV structure: 10 bytes end inside the 12-byte RIFF header, 30 inside the format
    // chunk, whose content runs from 20 to 36. Strings with zero bytes pass their length, as they
    // would otherwise end at the first zero, and "AVI " is a literal of its own because its A
    // would be read as a further digit of \x00.
    return {
        {"HeaderClaiming24000Frames", headerOnly(24000), "declares 24000 frames but the file holds only 0"},
        {"HeaderClaiming80MillionFrames", headerOnly(80000000), "declares 80000000 frames"},
        {"DataOneFrameShort", cut(pcm16, 2), "declares 481 frames but the file holds only 480"},
        {"DataOneByteShort", cut(pcm16, 1), "declares 481 frames but the file holds only 480"},
        {"CutInsideTheFormatChunk", pcm16.substr(0, 30), "'fmt ' chunk runs"},
        {"CutInsideTheHeader", pcm16.substr(0, 10), "ends inside its header"},
        {"ChunkBeforeDataRunningPastTheEnd",
         wavWith(wavOf(E::pcm16),
                 [](auto& l) { l.chunksBeforeData = "LIST" + std::string("\xff\xff\x00\x00", 4); }),
         "'LIST' chunk runs"},
        {"NoDataChunk", wavWith(wavOf(E::pcm16), [](auto& l) { l.omitData = true; }), "no data chunk"},
        {"NoFormatChunk", wavWith(wavOf(E::pcm16), [](auto& l) { l.omitFormat = true; }), "no format chunk"},
        {"DataBeforeFormat", wavWith(wavOf(E::pcm16), [](auto& l) { l.dataBeforeFormat = true; }),
         "data chunk comes before the format chunk"},
        {"FormatChunkTooShort", wavWith(wavOf(E::pcm16), [](auto& l) { l.formatLength = 14; }),
         "less than 16"},
        {"Pcm12Bits", wavWith(wavOf(E::pcm16), [](auto& l) { l.bitsPerSample = 12; }), "PCM with 12 bits"},
        {"Pcm0Bits", wavWith(wavOf(E::pcm16), [](auto& l) { l.bitsPerSample = 0x8000; }),
         "PCM with 32768 bits"},
        {"Pcm64Bits", wavWith(wavOf(E::float64), [](auto& l) { l.formatTag = 1; }), "PCM with 64 bits"},
        {"Float16Bits", wavWith(wavOf(E::pcm16), [](auto& l) { l.formatTag = 3; }), "float with 16 bits"},
        {"Float64", AudioFileBytes::wav(wavOf(E::float64)), "64-bit float WAV is not supported"},
        {"NoChannels", wavWith(wavOf(E::pcm16), [](auto& l) { l.channels = 0; }), "declares no channels"},
        {"Adpcm", wavWith(wavOf(E::pcm16), [](auto& l) { l.formatTag = 2; }),
         "WAV format 0x2 is not supported"},
        {"ExtensibleOfAnotherSubFormat",
         wavWith(wavOf(E::pcm16),
                 [](auto& l)
                 {
                     l.extensible = true;
                     // Sixteen bytes, the size of a real GUID, so that the content is at fault and
                     // not the length.
                     l.extensibleGuid = std::string(16, 'x');
                 }),
         "sub-format is not PCM or float"},
        {"ExtensibleFormatTooShort",
         wavWith(wavOf(E::pcm16),
                 [](auto& l)
                 {
                     l.extensible = true;
                     // 18 bytes satisfy the minimum of 16 for a plain format chunk, so this
                     // reaches the separate minimum of 40 for the extensible one.
                     l.formatLength = 18;
                 }),
         "less than 40"},
        {"RiffThatIsNotWave",
         std::string("RIFF\x04\x00\x00\x00"
                     "AVI ",
                     12),
         "not WAVE"},
        {"Rf64DataRunningPastTheEnd", cut(wavWith(wavOf(E::float32), [](auto& l) { l.rf64 = true; }), 4),
         "declares 481 frames but the file holds only 480"},
        {"Rf64WithoutDs64",
         std::string("RF64\xff\xff\xff\xff"
                     "WAVEfmt \x10\x00\x00\x00",
                     20),
         "must start with a ds64 chunk"},
        {"AiffSoundShorterThanDeclared",
         aiffWith(aiffOf(E::pcm16), [](auto& l) { l.declaredFrames = 24000; }),
         "declares 24000 frames but its sound data holds only 481"},
        {"AiffCutShort", cut(AudioFileBytes::aiff(aiffOf(E::pcm16)), 10), "'SSND' chunk runs 10 bytes past"},
        {"Aiff12Bits", aiffWith(aiffOf(E::pcm16), [](auto& l) { l.bitsPerSample = 12; }),
         "12 bits per sample"},
        {"AifcFloat16Bits", aiffWith(aiffOf(E::pcm16, 1, "fl32"), [](auto&) {}), "16 bits per sample"},
        {"AifcCompressed", AudioFileBytes::aiff(aiffOf(E::pcm16, 1, "ulaw")), "compression 'ulaw'"},
        {"AiffWithoutCommonChunk", aiffWith(aiffOf(E::pcm16), [](auto& l) { l.omitCommon = true; }),
         "sound data comes before the common chunk"},
    };
}

class HostRefusesInput : public testing::TestWithParam<BadInputCase>
{
};

// Checks the exit, the message and the directory separately, as a host could report the right
// fault and still leave a file behind.
TEST_P(HostRefusesInput, WithOneLineNamingTheFaultAndNoOutput)
{
    const auto& badCase = GetParam();
    ScratchDirectory scratch;
    const auto input = scratch.file("in.audio");
    AudioFileBytes::writeFile(input, badCase.bytes);

    // The input is read before any plug-in loads, so no plug-in needs to be built.
    const auto run = HostRunner::run({"render", "--in", input, "--out", scratch.file("out.wav")});
    // The exit code and signal are printed to tell a crash from an ordinary exit with the wrong
    // output.
    EXPECT_TRUE(run.failedWithOneErrorLine())
        << "exit " << run.exitCode << ", signal " << run.signal << ": " << run.err;
    EXPECT_NE(run.err.find(badCase.expectedError), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(scratch.file("out.wav")));
    // Goes further than the check for out.wav: a temporary file left under any other name shows up
    // here too.
    EXPECT_EQ(scratch.listing(), "in.audio");
}

INSTANTIATE_TEST_SUITE_P(Damaged, HostRefusesInput, testing::ValuesIn(badInputs()),
                         [](const auto& info) { return std::string(info.param.name); });

// Inputs whose fault is the kind of file system object, so there are no bytes to hold.
struct SpecialInputCase
{
    // Also selects what the test creates: "Directory" makes a directory and every other name a
    // FIFO, so a further kind needs its own branch there.
    const char* name;
    const char* expectedError;
};

class HostRefusesSpecialInput : public testing::TestWithParam<SpecialInputCase>
{
};

TEST_P(HostRefusesSpecialInput, WithOneLineSayingWhatItIs)
{
    ScratchDirectory scratch;
    const auto input = scratch.file("input");
    // A std::string, so that the comparison below is of the text and not of two pointers.
    const std::string kind = GetParam().name;

    if (kind == "Directory")
        std::filesystem::create_directory(input);
    else
        ASSERT_EQ(mkfifo(input.c_str(), 0600), 0);

    // Nothing ever opens the FIFO for writing, so a host that opened it for plain blocking reading
    // would wait forever. It has to look at the kind of file first, or this call does not return
    // by itself.
    const auto run = HostRunner::run({"render", "--in", input, "--out", scratch.file("out.wav")});
    EXPECT_TRUE(run.failedWithOneErrorLine()) << run.err;
    EXPECT_NE(run.err.find(GetParam().expectedError), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(scratch.file("out.wav")));
}

INSTANTIATE_TEST_SUITE_P(Kinds, HostRefusesSpecialInput,
                         testing::Values(SpecialInputCase{"Directory", "the input is a directory"},
                                         SpecialInputCase{"Fifo", "the input is not a regular file"}),
                         [](const auto& info) { return std::string(info.param.name); });
} // namespace
