/*
 * Starts at most one thread per core, and each takes the next index from a shared counter, so a
 * slow call does not hold up the others.
 */
#include "tools/assetgen/Parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace vizlume {

void parallelFor(int count, const std::function<void(int)>& work) {
    const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    std::atomic<int> next = 0;
    std::vector<std::future<void>> workers(std::min(count, cores));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (int i = next++; i < count; i = next++) work(i);
        });
    }
    // Rethrows a worker's exception. The remaining futures wait for their threads when destroyed,
    // which happens before `next` goes.
    for (auto& worker : workers) worker.get();
}

}  // namespace vizlume
