#pragma once

#include <juce_core/juce_core.h>

#include <stdexcept>

/** A failure the host reports as one line on stderr before it exits with a non-zero status. */
class HostError : public std::runtime_error
{
public:
    explicit HostError(const juce::String& message) : std::runtime_error(message.toStdString()) {}
};
