// Writes every hostile saved-state shape as a state blob of about the given size into a folder, one
// file per shape and size, named <shape>-<bytes>: the fuzz run's large inputs, too large to commit.
// Usage: skewtide_write_hostile_states <folder> <bytes>...
#include "HostileStateShapes.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 3)
    {
        std::fprintf(stderr, "usage: %s <folder> <bytes>...\n", argv[0]);
        return 2;
    }

    for (int i = 2; i < argc; ++i)
    {
        char* end = nullptr;
        const auto bytes = std::strtoull(argv[i], &end, 10);
        if (end == argv[i] || *end != '\0' || bytes == 0 || bytes > (64ull << 20))
        {
            std::fprintf(stderr, "%s: not a size from 1 to 64 MiB: %s\n", argv[0], argv[i]);
            return 2;
        }

        for (const auto& shape : hostileStateShapes())
        {
            const auto path = std::string(argv[1]) + "/" + shape.name + "-" + argv[i];
            const auto blob = settingsBlob(shape.document((size_t)bytes));
            std::ofstream file(path, std::ios::binary);
            if (!file.write((const char*)blob.data(), (std::streamsize)blob.size()))
            {
                std::fprintf(stderr, "%s: cannot write %s\n", argv[0], path.c_str());
                return 1;
            }
        }
    }
    return 0;
}
