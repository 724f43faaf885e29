#pragma once

#include <cstddef>

// The editor's typeface in JUCE's serialised CustomTypeface form (zlib-compressed, as
// CustomTypeface::writeToStream writes it), compiled in as a constant array and read in place.
// Generated from Beteckna GS Regular by skewtide_typeface_tool.
namespace EmbeddedTypeface
{
extern const unsigned char data[];
extern const std::size_t size;
} // namespace EmbeddedTypeface
