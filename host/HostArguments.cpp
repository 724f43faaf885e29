/*
 * Turns the command line into a HostArguments value, or throws HostError at the first thing it
 * cannot accept. The subcommand is settled first; then each option is looked up in a table that
 * says whether it takes a value and where it applies, and a chain of comparisons converts and
 * stores it. Rules that concern the whole line, such as a required output file, are checked after
 * the last option. Files are only named here, not opened.
 */
#include "HostArguments.h"

#include "HostError.h"

#include <cmath>
#include <cstdlib>

namespace
{
// Describes an option's form only; what its value means is decided in HostArguments::parse.
struct KnownOption
{
    const char* name;
    bool takesValue;
    const char* commands; // the subcommands that accept it, separated by blanks
};

// A new option needs a row here and a branch in HostArguments::parse. With the row alone it would
// be accepted and have no effect.
const KnownOption knownOptions[] = {
    {"--in", true, "render"},
    {"--out", true, "render"},
    {"--param", true, "render info"},
    {"--text", true, "render info"},
    {"--tempo", true, "render"},
    {"--bypass", false, "render"},
    {"--block", true, "render bench"},
    {"--state-in", true, "render info"},
    {"--state-out", true, "render"},
    {"--tail", true, "render"},
    {"--format", true, "render info bench"},
    {"--plugin", true, "render info bench"},
    {"--seconds", true, "bench"},
    {"--rate", true, "bench"},
};

// Matches the whole name, case included; returns null for an unknown one. The pointer refers to
// the static table and stays valid.
const KnownOption* findOption(const juce::String& name)
{
    for (const auto& option : knownOptions)
        if (name == option.name)
            return &option;

    return nullptr;
}

/** Reads the whole text as a finite number; anything else (trailing characters included) is an error. */
double parseNumber(const juce::String& text, const juce::String& what)
{
    const auto trimmed = text.trim().toStdString();
    char* end = nullptr;
    // strtod stops at the first character it cannot use, so for "12abc" end does not reach the end
    // of the text. It also reads "inf" and "nan", which is why the value must be tested for being
    // finite.
    const auto value = std::strtod(trimmed.c_str(), &end);

    if (trimmed.empty() || end != trimmed.c_str() + trimmed.size() || !std::isfinite(value))
        throw HostError(what + " is not a number: '" + text + "'");

    return value;
}

// Both limits are themselves accepted.
double parseNumberInRange(const juce::String& text, const juce::String& what, double low, double high)
{
    const auto value = parseNumber(text, what);

    if (value < low || value > high)
        throw HostError(what + " " + text + " is out of range " + juce::String(low) + " to " +
                        juce::String(high));

    return value;
}

int parseBlockSize(const juce::String& text)
{
    const auto value = parseNumber(text, "--block");

    // Compared as a double before the cast, so a huge number is refused and not converted. "512.0"
    // passes, "512.5" does not.
    if (value != std::floor(value) || value < HostArguments::minBlockSize ||
        value > HostArguments::maxBlockSize)
        throw HostError("--block " + text + " is out of range: a whole number from " +
                        juce::String(HostArguments::minBlockSize) + " to " +
                        juce::String(HostArguments::maxBlockSize));

    return (int)value;
}

juce::File parseFile(const juce::String& text, const juce::String& what)
{
    if (text.isEmpty())
        throw HostError(what + " needs a file name");

    // A relative name is resolved against the current directory, an absolute one is kept. Whether
    // the file exists is not checked here.
    return juce::File::getCurrentWorkingDirectory().getChildFile(text);
}

ParameterSetting parseSetting(const juce::String& text, bool isText, const juce::String& option)
{
    // Only the first equals sign separates, so "name=a=b" gives the id "name" and the text "a=b".
    // A missing sign gives -1 and an empty id gives 0; both are refused.
    const auto equals = text.indexOfChar('=');

    if (equals <= 0)
        throw HostError(option + " expects ID=" + (isText ? "TEXT" : "VALUE") + ", got '" + text + "'");

    ParameterSetting setting;
    setting.id = text.substring(0, equals);
    setting.isText = isText;

    const auto rest = text.substring(equals + 1);

    // A text may be empty, but an empty value fails as not being a number.
    if (isText)
        setting.text = rest;
    else
        setting.value = (float)parseNumberInRange(rest, "the value of " + setting.id, 0.0, 1.0);

    return setting;
}

// Format names ignore case, unlike option names and subcommands.
PluginTarget parseFormat(const juce::String& text)
{
    if (text.equalsIgnoreCase("vst3"))
        return {PluginTarget::Kind::builtVst3, {}};

    if (text.equalsIgnoreCase("lv2"))
        return {PluginTarget::Kind::builtLv2, {}};

    throw HostError("--format must be vst3 or lv2, got '" + text + "'");
}
} // namespace

HostArguments HostArguments::parse(const juce::StringArray& arguments)
{
    HostArguments result;

    if (arguments.isEmpty())
        throw HostError("no subcommand given; try: skewtide_host help");

    result.command = arguments[0];

    // Both spellings are folded into "help", so callers need to test for one name only.
    if (result.command == "--help" || result.command == "-h")
        result.command = "help";

    // Anything after help is ignored, even an unknown option.
    if (result.command == "help")
        return result;

    if (result.command == "snapshot")
    {
        // These arguments are not checked against the table, since they belong to another
        // command's syntax.
        for (int i = 1; i < arguments.size(); ++i)
            result.forwarded.add(arguments[i]);

        return result;
    }

    if (result.command != "render" && result.command != "info" && result.command != "bench")
        throw HostError("unknown subcommand '" + result.command + "'; try: skewtide_host help");

    for (int i = 1; i < arguments.size(); ++i)
    {
        const auto name = arguments[i];
        const auto* option = findOption(name);

        if (option == nullptr)
            throw HostError("unknown option '" + name + "'");

        // The list is split at blanks and compared word by word, so a subcommand must match a
        // whole entry.
        if (!juce::StringArray::fromTokens(option->commands, " ", "").contains(result.command))
            throw HostError("option " + name + " does not apply to " + result.command);

        juce::String value;

        if (option->takesValue)
        {
            if (i + 1 >= arguments.size())
                throw HostError("option " + name + " needs a value");

            // The next argument is taken as it is, even if it looks like an option: "--in --out"
            // names a file called "--out". Advancing i keeps it from being read again as an
            // option.
            value = arguments[++i];
        }

        // When an option is repeated, the last value wins, except for settings and targets, which
        // accumulate. --param and --text share one list, which keeps their order relative to each
        // other.
        if (name == "--in")
            result.inputFile = parseFile(value, name);
        else if (name == "--out")
            result.outputFile = parseFile(value, name);
        else if (name == "--state-in")
            result.stateIn = parseFile(value, name);
        else if (name == "--state-out")
            result.stateOut = parseFile(value, name);
        else if (name == "--param")
            result.settings.push_back(parseSetting(value, false, name));
        else if (name == "--text")
            result.settings.push_back(parseSetting(value, true, name));
        else if (name == "--tempo")
            result.tempo = parseNumberInRange(value, name, 1.0, 999.0);
        else if (name == "--bypass")
            result.bypass = true;
        else if (name == "--block")
            result.blockSize = parseBlockSize(value);
        else if (name == "--tail")
            result.tailSeconds = parseNumberInRange(value, name, 0.0, 600.0);
        else if (name == "--seconds")
            result.benchSeconds = parseNumberInRange(value, name, 0.001, 3600.0);
        else if (name == "--rate")
            result.benchSampleRate = parseNumberInRange(value, name, 8000.0, 384000.0);
        else if (name == "--format")
            result.targets.push_back(parseFormat(value));
        else if (name == "--plugin")
        {
            if (value.isEmpty())
                throw HostError("--plugin needs a path or URI");

            // Kept as text, because it may be a URI and not a file path.
            result.targets.push_back({PluginTarget::Kind::pathOrUri, value});
        }
    }

    // --format and --plugin fill the same list, so one of each also counts as two plug-ins. Only
    // bench accepts several.
    if (result.command != "bench" && result.targets.size() > 1)
        throw HostError(result.command + " takes one plug-in: give --format or --plugin once");

    // Tested after the loop because options may come in any order.
    if (result.command == "render" && !result.outputFile.has_value())
        throw HostError("render needs --out FILE.wav");

    return result;
}

// With no target given, the default-constructed one is returned. With several, as bench allows,
// only the first is.
PluginTarget HostArguments::singleTarget() const
{
    return targets.empty() ? PluginTarget{} : targets.front();
}

// Written by hand: a change to the option table or the defaults must be repeated here.
juce::String HostArguments::usage()
{
    return "usage: skewtide_host <subcommand> [options]\n"
           "\n"
           "  render   --out FILE.wav [--in FILE.wav] [--param ID=VALUE]... [--text ID=TEXT]...\n"
           "           [--tempo BPM] [--bypass] [--block N] [--tail SECONDS]\n"
           "           [--state-in FILE] [--state-out FILE] [--format vst3|lv2 | --plugin PATH_OR_URI]\n"
           "  info     [--param ID=VALUE]... [--text ID=TEXT]... [--state-in FILE]\n"
           "           [--format vst3|lv2 | --plugin PATH_OR_URI]\n"
           "  bench    [--seconds S] [--block N] [--rate HZ] [--format vst3|lv2 | --plugin PATH_OR_URI]...\n"
           "  snapshot [arguments of skewtide_snapshot]\n"
           "  help\n"
           "\n"
           "Parameters are addressed by id; --param takes a normalised value from 0 to 1, --text a text\n"
           "the plug-in parses itself (VST3 only: an LV2 cannot). Without --format or --plugin the VST3 of\n"
           "this build is used. Without --in the built-in default input (48000 Hz, stereo) is rendered.\n"
           "--out and --state-out replace a regular file only once it is complete, follow symbolic links,\n"
           "write into a FIFO or character device as it is, and refuse a directory.\n";
}
