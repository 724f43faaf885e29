#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

/** Calls work(item, worker) once for every item from 0 to count - 1, on as many threads as the
    machine has cores (two at least), so that many short host runs finish quickly. worker numbers
    the thread, for files of its own. */
template <typename Work> void runInParallel(size_t count, Work&& work)
{
    std::atomic<size_t> next{0};
    std::vector<std::thread> workers;

    for (unsigned w = 0; w < std::max(2u, std::thread::hardware_concurrency()); ++w)
        workers.emplace_back(
            [&, w]
            {
                for (size_t item; (item = next++) < count;)
                    work(item, w);
            });

    for (auto& worker : workers)
        worker.join();
}
