#pragma once

#include <fstream>
#include <sstream>
#include <string>

/** Every byte of a file, or nothing when it cannot be read. */
inline std::string readWholeFile(const std::string& path)
{
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
}
