// skewtide_snapshot --out FILE.png [--width W --height H] [--param ID=VALUE ...]
//
// Builds the plug-in's processor and its editor in this process, sets the given normalised
// parameter values (by parameter id), sizes the editor and writes what it paints to a PNG.
// An editor opened through a format wrapper draws into its own window, which an offscreen
// picture cannot see; painting the component into an image needs no display at all.
#include "TarnwickSkewtideJuce.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace
{
constexpr int maxSide = 16384;

// An unset width or height keeps the editor's own size, and an option given twice keeps its last
// value.
struct SnapshotOptions
{
    std::string outPath;
    std::optional<int> width, height;
    std::map<std::string, float> values; // by parameter id, normalised
};

const char* const usage =
    "usage: skewtide_snapshot --out FILE.png [--width W --height H] [--param ID=VALUE ...]";

// Returns the exit code 2, so a caller can report and leave in one statement.
int fail(const std::string& message)
{
    std::fprintf(stderr, "skewtide_snapshot: %s\n", message.c_str());
    return 2;
}

std::optional<int> parseSide(const std::string& text)
{
    // The cap of six characters keeps std::stoi within int, so it cannot throw; signs and blanks
    // are refused. "000640" gives 640, while "0000640" is too long.
    if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int value = std::stoi(text);
    if (value < 1 || value > maxSide)
        return std::nullopt;
    return value;
}

std::optional<float> parseNormalised(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    // strtod sets errno on a range error but never clears it, so a leftover value would refuse
    // good input.
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // The end pointer must reach the end of the text, which refuses "0.5x". NaN passes both range
    // comparisons, so isfinite has to catch it.
    if (errno != 0 || end != text.c_str() + text.size() || !std::isfinite(value) || value < 0.0 ||
        value > 1.0)
        return std::nullopt;
    return static_cast<float>(value);
}

// Reads the command line; returns an error message, or nothing when the options are good.
std::optional<std::string> parseOptions(int argc, char** argv, SnapshotOptions& options)
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string option = argv[i];
        if (option != "--out" && option != "--width" && option != "--height" && option != "--param")
            return "unknown option '" + option + "'";
        if (i + 1 >= argc)
            return "missing value after " + option;
        // The next argument is taken whatever it looks like: "--out --width" names a file
        // "--width".
        const std::string value = argv[++i];

        if (option == "--out")
        {
            if (value.empty())
                return "empty output file name";
            options.outPath = value;
        }
        else if (option == "--width" || option == "--height")
        {
            const auto side = parseSide(value);
            if (!side)
                return "bad " + option.substr(2) + " '" + value + "' (a whole number from 1 to " +
                       std::to_string(maxSide) + ")";
            (option == "--width" ? options.width : options.height) = side;
        }
        else
        {
            // Splits at the first equals sign, so "shift=0.5" gives "shift" and "0.5", while
            // "a=b=0.5" fails because "b=0.5" is no number.
            const auto equals = value.find('=');
            if (equals == std::string::npos || equals == 0)
                return "bad --param '" + value + "' (expected ID=VALUE)";
            const auto number = parseNormalised(value.substr(equals + 1));
            if (!number)
                return "bad value in --param '" + value + "' (a normalised number from 0 to 1)";
            // The id is stored unchecked, since no processor exists yet; runSnapshot looks it up.
            options.values[value.substr(0, equals)] = *number;
        }
    }
    if (options.outPath.empty())
        return "missing --out FILE.png";
    return std::nullopt;
}

// Matches the exact id, letter case included: "wetDry" gives 0, "wetdry" gives -1.
int findParameter(TarnwickSkewtideJuce& processor, const std::string& id)
{
    for (int index = 0; index < processor.getNumParameters(); ++index)
        if (processor.getParameterName(index) == juce::String(id))
            return index;
    return -1;
}

int runSnapshot(const SnapshotOptions& options)
{
    // Owns the processor until the function returns, so the editor, which refers to it, has to be
    // deleted first.
    std::unique_ptr<juce::AudioProcessor> plugin(createPluginFilter());
    auto* processor = dynamic_cast<TarnwickSkewtideJuce*>(plugin.get());
    if (processor == nullptr)
        return fail("the plug-in factory did not return the plug-in's processor");

    // Runs in the map's id order, not command-line order, and before the editor exists: no message
    // loop runs here to deliver later change messages to it.
    for (const auto& [id, value] : options.values)
    {
        const int index = findParameter(*processor, id);
        if (index < 0)
            return fail("unknown parameter id '" + id + "'");
        processor->setParameter(index, value);
    }

    // Opened the way a host opens it, so the processor knows its active editor.
    auto* editor = processor->createEditorIfNeeded();
    if (editor == nullptr)
        return fail("the plug-in created no editor");

    const int width = options.width.value_or(editor->getWidth());
    const int height = options.height.value_or(editor->getHeight());
    editor->setSize(width, height);

    const auto image = editor->createComponentSnapshot(editor->getLocalBounds());

    // The processor must drop its active editor pointer before the delete; JUCE's editor
    // destructor asserts that it has.
    processor->editorBeingDeleted(editor);
    delete editor;

    // A relative path is resolved against the working directory; an absolute one is taken as it
    // is.
    const auto file = juce::File::getCurrentWorkingDirectory().getChildFile(juce::String(options.outPath));
    if (!file.getParentDirectory().isDirectory())
        return fail("no directory for '" + options.outPath + "'");
    // FileOutputStream appends to an existing file, so old bytes would otherwise precede the new
    // picture. Deleting only now keeps the old file when an earlier step fails.
    file.deleteFile();
    juce::FileOutputStream stream(file);
    if (!stream.openedOk())
        return fail("cannot write '" + options.outPath + "'");
    if (!juce::PNGImageFormat().writeImageToStream(image, stream))
        return fail("cannot encode the picture as PNG");
    // The stream buffers its writes, so a full disk may show in the status only after this flush.
    stream.flush();
    if (stream.getStatus().failed())
        return fail("cannot write '" + options.outPath + "'");

    std::printf("wrote %s (%d x %d)\n", file.getFullPathName().toRawUTF8(), image.getWidth(),
                image.getHeight());
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    // Scanned before parsing, so help is printed even when other options are wrong.
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--help" || std::string(argv[i]) == "-h")
        {
            std::printf("%s\n", usage);
            return 0;
        }

    SnapshotOptions options;
    if (const auto error = parseOptions(argc, argv, options))
    {
        std::fprintf(stderr, "skewtide_snapshot: %s (see --help)\n", error->c_str());
        return 2;
    }

    // Must outlive every JUCE GUI object, so it is created before runSnapshot and destroyed after
    // it returns.
    juce::ScopedJuceInitialiser_GUI juceRuntime;
    return runSnapshot(options);
}
