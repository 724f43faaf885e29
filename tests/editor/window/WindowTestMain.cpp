// Entry point of the window tests: the main thread becomes JUCE's message thread, with JUCE's
// X error handlers installed (JUCE installs them only when an application factory is set, and a
// window on a bare X server without a window manager meets errors that Xlib would otherwise
// answer by ending the process).
#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
juce::JUCEApplicationBase* createNoApplication()
{
    return nullptr;
}
} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    juce::JUCEApplicationBase::createInstance = &createNoApplication;
    juce::ScopedJuceInitialiser_GUI juceRuntime;
    return RUN_ALL_TESTS();
}
