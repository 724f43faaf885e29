#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The shapes a damaged or hostile saved state of the plug-in may take, each made at any size, and
// what restoring it must do. One table for every place that feeds such states to the plug-in: the
// processor tests, the host tests (through the built VST3 and LV2), the state benchmark and its
// growth check, and the large inputs of the fuzz run.
struct HostileStateShape
{
    // UpperCamelCase, fit for a test name and a file name.
    const char* name;
    // The settings document in this shape, at least `bytes` long and not much longer.
    std::string (*document)(size_t bytes);
    // The normalised wet/dry mix the restore leaves, the one value these documents set; empty when
    // the state must be ignored, leaving every value and the editor size as they were.
    std::optional<float> wetDryMix;
};

const std::vector<HostileStateShape>& hostileStateShapes();

// The piece repeated so many times.
std::string repeated(const std::string& piece, size_t count);

// The piece repeated until the repeats reach the given length.
std::string repeatedTo(const std::string& piece, size_t bytes);

// The saved-state blob around a document text: the magic and the text length as little-endian
// 32-bit numbers, the text, a terminating zero.
std::vector<uint8_t> settingsBlob(const std::string& text, uint32_t magic = 0x21324356u);
