// Output files (--out, --state-out): a new or regular file is replaced whole, a symbolic link is followed
// and stays a link, a FIFO or character device is written as it is and stays what it was, and a
// directory is refused before anything is rendered.
#include "HostRunner.h"
#include "ScratchDirectory.h"
#include "TestPlugins.h"
#include "TestSignals.h"
#include "TestWav.h"
#include "ToneAnalysis.h"
#include "WholeFile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <atomic>
#include <poll.h>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

enum class TargetKind
{
    newFile,
    regularFile,
    symlinkToFile,
    symlinkChain,
    danglingSymlink,
    emptyDirectory,
    symlinkToDirectory,
    danglingSymlinkIntoMissingFolder,
    fifoWithReader,
    characterDevice
};

struct OutputCase
{
    const char* name;
    TargetKind kind;
    const char* option;        // --out or --state-out
    const char* expectedError; // nullptr: the content is written
};

void PrintTo(const OutputCase& outputCase, std::ostream* os)
{
    *os << outputCase.name << " " << outputCase.option;
}

mode_t modeOf(const std::string& path)
{
    struct stat info
    {
    };
    return lstat(path.c_str(), &info) == 0 ? info.st_mode : 0;
}

/** Reads everything written into a FIFO on its own thread. The read end is open (non-blocking) before
    the host runs, so the host's open never waits; release() ends the reading once the host is done,
    also when the host never wrote (or replaced the FIFO). */
class FifoReader
{
public:
    explicit FifoReader(const std::string& path)
        : descriptor(open(path.c_str(), O_RDONLY | O_NONBLOCK)), reader([this] { readUntilDone(); })
    {
    }

    ~FifoReader()
    {
        if (reader.joinable())
            release();
    }

    std::string release()
    {
        hostFinished = true;
        reader.join();
        close(descriptor);
        return received;
    }

private:
    void readUntilDone()
    {
        char buffer[65536];
        pollfd poller{descriptor, POLLIN, 0};

        for (;;)
        {
            const auto finished = hostFinished.load(); // read before draining, so no late bytes are missed
            poll(&poller, 1, 20);
            const auto n = read(descriptor, buffer, sizeof(buffer));

            if (n > 0)
                received.append(buffer, (size_t)n);
            else if ((n == 0 && sawData()) || finished)
                return;
        }
    }

    bool sawData() const { return !received.empty(); }

    int descriptor;
    std::atomic<bool> hostFinished{false};
    std::string received;
    std::thread reader;
};

class HostWritesOutput : public testing::TestWithParam<OutputCase>
{
protected:
    /** What a render writes to plain new files: the content every writable target must end up with. */
    static void SetUpTestSuite()
    {
        ScratchDirectory scratch;
        const auto run =
            render(scratch, {"--out", scratch.file("out.wav"), "--state-out", scratch.file("state")});
        ASSERT_TRUE(run.succeeded()) << run.err;
        expectedAudio() = readWholeFile(scratch.file("out.wav"));
        expectedState() = readWholeFile(scratch.file("state"));
    }

    /** Renders the scratch directory's in.wav, writing it first when it is not there yet. */
    static HostRun render(const ScratchDirectory& scratch, const std::vector<std::string>& outputs)
    {
        const auto input = scratch.file("in.wav");

        if (!fs::exists(input))
            TestWav::write(input, TestSignals::sines({440.0}, {0.5}, 4800));

        const auto plugin = TestPlugins::ourPluginIsBuilt() ? TestPlugins::ours("vst3") : TestPlugins::bode();
        std::vector<std::string> arguments = {"render", "--in", input};
        arguments.insert(arguments.end(), plugin.begin(), plugin.end());
        arguments.insert(arguments.end(), outputs.begin(), outputs.end());
        return HostRunner::run(arguments);
    }

    /** Whether bytes are what the option writes: the same state, or audio like the reference (the
        plug-in's dither makes no two renders identical to the bit). */
    static bool isExpected(const std::string& option, const std::string& bytes,
                           const ScratchDirectory& scratch)
    {
        if (option == "--state-out")
            return bytes == expectedState();

        const auto copy = scratch.file("received.wav"), reference = scratch.file("reference.wav");
        std::ofstream(copy, std::ios::binary) << bytes;
        std::ofstream(reference, std::ios::binary) << expectedAudio();
        const auto audio = TestWav::read(copy), expected = TestWav::read(reference);
        fs::remove(copy);
        fs::remove(reference);

        return audio.numChannels() == 2 && audio.numSamples() == expected.numSamples() &&
               ToneAnalysis::maxDifference(audio.channels[0], expected.channels[0]) < 1.0e-3 &&
               ToneAnalysis::maxDifference(audio.channels[1], expected.channels[1]) < 1.0e-3;
    }

    static std::string& expectedAudio()
    {
        static std::string bytes;
        return bytes;
    }

    static std::string& expectedState()
    {
        static std::string bytes;
        return bytes;
    }
};

TEST_P(HostWritesOutput, ThroughTheTargetKeepingItsKind)
{
    const auto& outputCase = GetParam();
    const std::string option = outputCase.option;
    ScratchDirectory scratch;
    const auto target = scratch.file("target");
    const auto final = scratch.file("final");
    const std::string earlier = "an earlier file";
    std::string device; // the character device written to, when the case has one
    TestWav::write(scratch.file("in.wav"), TestSignals::sines({440.0}, {0.5}, 4800));

    switch (outputCase.kind)
    {
    case TargetKind::newFile:
        break;
    case TargetKind::regularFile:
        std::ofstream(target) << earlier;
        ASSERT_EQ(chmod(target.c_str(), 0640), 0);
        break;
    case TargetKind::symlinkToFile:
        std::ofstream(final) << earlier;
        fs::create_symlink("final", target);
        break;
    case TargetKind::symlinkChain:
        std::ofstream(final) << earlier;
        fs::create_symlink(final, scratch.file("middle"));
        fs::create_symlink("middle", target);
        break;
    case TargetKind::danglingSymlink:
        fs::create_symlink("final", target);
        break;
    case TargetKind::emptyDirectory:
        fs::create_directory(target);
        break;
    case TargetKind::symlinkToDirectory:
        fs::create_directory(final);
        fs::create_symlink("final", target);
        break;
    case TargetKind::danglingSymlinkIntoMissingFolder:
        fs::create_symlink("nowhere/final", target);
        break;
    case TargetKind::fifoWithReader:
        ASSERT_EQ(mkfifo(target.c_str(), 0600), 0);
        break;
    case TargetKind::characterDevice:
        // A node of the null device of our own, so that the system's /dev/null is never at stake; where
        // nodes cannot be made, /dev/null itself, which must still be a character device afterwards.
        device = mknod(target.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0 ? target : "/dev/null";
        break;
    }

    const auto listingBefore = scratch.listing();
    std::unique_ptr<FifoReader> fifo;

    if (outputCase.kind == TargetKind::fifoWithReader)
        fifo = std::make_unique<FifoReader>(target);

    const auto path = device.empty() ? target : device;
    const auto run = option == "--out"
                         ? render(scratch, {"--out", path})
                         : render(scratch, {"--out", scratch.file("audio.wav"), "--state-out", path});
    const auto received = fifo != nullptr ? fifo->release() : std::string();
    SCOPED_TRACE(run.err);

    if (outputCase.expectedError != nullptr)
    {
        EXPECT_TRUE(run.failedWithOneErrorLine());
        EXPECT_NE(run.err.find(outputCase.expectedError), std::string::npos);
        EXPECT_EQ(scratch.listing(), listingBefore);

        if (outputCase.kind == TargetKind::emptyDirectory)
        {
            EXPECT_TRUE(fs::is_empty(target));
        }

        return;
    }

    ASSERT_TRUE(run.succeeded());

    switch (outputCase.kind)
    {
    case TargetKind::newFile:
        EXPECT_TRUE(S_ISREG(modeOf(target)));
        EXPECT_TRUE(isExpected(option, readWholeFile(target), scratch));
        break;
    case TargetKind::regularFile:
        EXPECT_TRUE(S_ISREG(modeOf(target)));
        EXPECT_EQ(modeOf(target) & 07777, 0640u);
        EXPECT_TRUE(isExpected(option, readWholeFile(target), scratch));
        break;
    case TargetKind::symlinkToFile:
    case TargetKind::danglingSymlink:
        EXPECT_EQ(fs::read_symlink(target), "final");
        EXPECT_TRUE(S_ISREG(modeOf(final)));
        EXPECT_TRUE(isExpected(option, readWholeFile(final), scratch));
        break;
    case TargetKind::symlinkChain:
        EXPECT_EQ(fs::read_symlink(target), "middle");
        EXPECT_EQ(fs::read_symlink(scratch.file("middle")), final);
        EXPECT_TRUE(isExpected(option, readWholeFile(final), scratch));
        break;
    case TargetKind::fifoWithReader:
        EXPECT_TRUE(S_ISFIFO(modeOf(target)));
        EXPECT_TRUE(isExpected(option, received, scratch));
        break;
    case TargetKind::characterDevice:
        EXPECT_TRUE(S_ISCHR(modeOf(device)));
        break;
    default:
        FAIL() << "a case that should have failed succeeded";
    }

    // No temporary file is left beside the target.
    for (const auto& entry : fs::directory_iterator(scratch.path()))
        EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
}

std::vector<OutputCase> outputCases()
{
    std::vector<OutputCase> cases;

    for (const auto* option : {"--out", "--state-out"})
    {
        cases.push_back({"NewFile", TargetKind::newFile, option, nullptr});
        cases.push_back({"RegularFile", TargetKind::regularFile, option, nullptr});
        cases.push_back({"SymlinkToFile", TargetKind::symlinkToFile, option, nullptr});
        cases.push_back({"SymlinkChain", TargetKind::symlinkChain, option, nullptr});
        cases.push_back({"DanglingSymlink", TargetKind::danglingSymlink, option, nullptr});
        cases.push_back({"EmptyDirectory", TargetKind::emptyDirectory, option, "is a directory"});
        cases.push_back({"SymlinkToDirectory", TargetKind::symlinkToDirectory, option, "is a directory"});
        cases.push_back({"DanglingSymlinkIntoMissingFolder", TargetKind::danglingSymlinkIntoMissingFolder,
                         option, "does not exist"});
        cases.push_back({"FifoWithReader", TargetKind::fifoWithReader, option, nullptr});
        cases.push_back({"CharacterDevice", TargetKind::characterDevice, option, nullptr});
    }

    return cases;
}

INSTANTIATE_TEST_SUITE_P(Targets, HostWritesOutput, testing::ValuesIn(outputCases()),
                         [](const auto& info)
                         {
                             return std::string(info.param.name) +
                                    (std::string(info.param.option) == "--out" ? "_Out" : "_StateOut");
                         });
} // namespace
