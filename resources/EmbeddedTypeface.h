#pragma once

#include <cstddef>

// The editor's typeface in JUCE's serialised CustomTypeface form (zlib-compressed, as
// CustomTypeface::writeToStream writes it), compiled in as a constant array and read in place.
// A modified version of Beteckna GS Regular, every glyph narrowed to 96 % of its width, generated
// by skewtide_typeface_tool (see Beteckna-LICENSE.txt).
namespace EmbeddedTypeface
{
extern const unsigned char data[];
extern const std::size_t size;
} // namespace EmbeddedTypeface
