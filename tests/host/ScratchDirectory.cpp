/*
 * Creates a uniquely named directory, hands out paths inside it and deletes it with its contents
 * on destruction.
 */
#include "ScratchDirectory.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

ScratchDirectory::ScratchDirectory()
{
    std::string pattern = "/tmp/skewtide_host_test_XXXXXX";

    // Replaces the six X characters in place, so pattern holds the real path afterwards.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a scratch directory");

    directory = pattern;
}

ScratchDirectory::~ScratchDirectory()
{
    std::error_code ignored;
    // The error_code overload does not throw on a failed removal, which would end the program from
    // a destructor.
    std::filesystem::remove_all(directory, ignored);
}

std::string ScratchDirectory::file(const std::string& name) const
{
    return directory + "/" + name;
}

std::string ScratchDirectory::listing() const
{
    std::vector<std::string> names;

    for (const auto& entry : std::filesystem::directory_iterator(directory))
        names.push_back(entry.path().filename().string());

    std::sort(names.begin(), names.end());
    std::string joined;

    for (const auto& name : names)
        joined += (joined.empty() ? "" : " ") + name;

    return joined;
}
