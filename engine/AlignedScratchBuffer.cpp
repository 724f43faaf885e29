/*
 * Pairs an aligned allocation with a release that passes the same alignment, as aligned operator
 * delete requires.
 */
#include "AlignedScratchBuffer.h"

#include <cstring>
#include <new>

AlignedScratchBuffer::AlignedScratchBuffer()
    : data(static_cast<float*>(::operator new(sizeInBytes, std::align_val_t(alignment))))
{
    std::memset(data, 0, sizeInBytes);
}

AlignedScratchBuffer::~AlignedScratchBuffer()
{
    ::operator delete(data, std::align_val_t(alignment));
}
