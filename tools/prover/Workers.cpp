/*
 * Lets each thread take the next number from a shared counter until none is left, so that one long
 * job does not hold up the rest.
 */
#include "tools/prover/Workers.h"

#include "engine/Engine.h"
#include "platform/Headless/HeadlessPlatform.h"

#include <atomic>
#include <future>

namespace quillrun {

void RunOnEngines(int count, int threads, const std::function<void(int)>& job) {
    std::atomic<int> next = 0;
    const auto work = [&] {
        HeadlessPlatform platform;
        for (int number = next++; number < count; number = next++) {
            Engine engine(platform);
            job(number);
        }
    };
    std::vector<std::future<void>> workers;
    for (int i = 0; i < std::min(threads, count); ++i)
        workers.push_back(std::async(std::launch::async, work));
    // get() throws a worker's exception on, and the remaining futures still wait for their threads
    // when they are destroyed.
    for (std::future<void>& worker : workers)
        worker.get();
}

} // namespace quillrun
