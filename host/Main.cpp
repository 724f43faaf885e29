// skewtide_host: a headless command-line host that loads a built VST3 or LV2 through JUCE's plug-in
// format classes, exactly as a DAW does, and renders, describes or benchmarks it.
#include "BenchCommand.h"
#include "HostArguments.h"
#include "HostError.h"
#include "InfoCommand.h"
#include "PluginSettings.h"
#include "RenderCommand.h"
#include "SnapshotCommand.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <csignal>
#include <iostream>
#include <limits>

namespace
{
int runCommand(const HostArguments& arguments)
{
    // The main thread becomes JUCE's message thread, which VST3 and LV2 hosting expect.
    juce::ScopedJuceInitialiser_GUI juceRuntime;

    if (arguments.command == "render" || arguments.command == "info")
        PluginSettings::checkBeforeLoading(arguments);

    if (arguments.command == "render")
        return RenderCommand::run(arguments);

    if (arguments.command == "info")
        return InfoCommand::run(arguments);

    return BenchCommand::run(arguments);
}

void reportError(const juce::String& message)
{
    std::cerr << "skewtide_host: error: " << message.replaceCharacters("\r\n", "  ") << std::endl;
}
} // namespace

int main(int argc, char* argv[])
{
    // A FIFO whose reader goes away must end a write with an error message, not kill the host.
    std::signal(SIGPIPE, SIG_IGN);

    juce::StringArray arguments;

    try
    {
        for (int i = 1; i < argc; ++i)
        {
            // JUCE's strings overrun their buffers on invalid UTF-8, so such an argument goes no further.
            if (!juce::CharPointer_UTF8::isValidString(argv[i], std::numeric_limits<int>::max()))
                throw HostError("argument " + juce::String(i) + " is not valid UTF-8");

            arguments.add(juce::String::fromUTF8(argv[i]));
        }

        const auto parsed = HostArguments::parse(arguments);

        if (parsed.command == "help")
        {
            std::cout << HostArguments::usage();
            return 0;
        }

        if (parsed.command == "snapshot")
            return SnapshotCommand::run(parsed);

        return runCommand(parsed);
    }
    catch (const std::exception& e)
    {
        reportError(e.what());
    }
    catch (...)
    {
        reportError("unexpected failure");
    }

    return 1;
}
