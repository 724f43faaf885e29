#pragma once

#include <cstdint>

// A zero-filled 512-byte work block aligned to 16 bytes, released on destruction.
struct AlignedScratchBuffer
{
    static constexpr int sizeInBytes = 512;
    static constexpr int alignment = 16;

    int32_t count = 0;
    float* data = nullptr;

    AlignedScratchBuffer();
    ~AlignedScratchBuffer();

    AlignedScratchBuffer(const AlignedScratchBuffer&) = delete;
    AlignedScratchBuffer& operator=(const AlignedScratchBuffer&) = delete;
};
