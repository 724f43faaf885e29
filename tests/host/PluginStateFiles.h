#pragma once

#include <cstdint>
#include <string>
#include <vector>

/** The plug-in's own state bytes inside the host's state files, which wrap them in each format's own
    way: for VST3 the host's binary XML with the component state in base64, for LV2 a preset in Turtle
    with the state string in base64. Lets the tests feed any bytes to the plug-in through the real
    formats, past the host's own checks of its file. */
class PluginStateFiles
{
public:
    /** The plug-in's state inside a state file the host wrote for the format ("vst3" or "lv2"). */
    static std::vector<uint8_t> pluginState(const std::string& stateFile, const std::string& format);

    /** Writes a state file for the format that carries the given plug-in state, built from a state
        file the host wrote (its template). */
    static void write(const std::string& path, const std::string& format,
                      const std::vector<uint8_t>& pluginState, const std::string& templateFile);

    /** A VST3 state file around its XML text: the framework's binary form for XML (magic, text length,
        the text, a terminating zero), the same form as the plug-in's own settings blob. */
    static std::string binaryXml(const std::string& xmlText);
};
