#pragma once

#include <string>

/** A fresh directory under /tmp for one test's files, removed with everything in it afterwards. */
class ScratchDirectory
{
public:
    ScratchDirectory();
    ~ScratchDirectory();

    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    /** The path of a file in the directory. */
    std::string file(const std::string& name) const;

    /** The names of everything the directory holds, sorted. */
    std::string listing() const;

    const std::string& path() const { return directory; }

private:
    std::string directory;
};
