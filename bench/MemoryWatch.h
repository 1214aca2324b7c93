#pragma once

#include <atomic>
#include <thread>

#include <sys/types.h>

namespace bench {

/// Samples the memory of a program and of every process it starts, summed at the same moment, and keeps the most.
/// The resident memory counts every page that the family holds, shared or not; the proportional share divides each
/// shared page among the processes that map it.
class MemoryWatch {
public:
    explicit MemoryWatch(pid_t root);
    MemoryWatch(const MemoryWatch&) = delete;
    MemoryWatch& operator=(const MemoryWatch&) = delete;
    ~MemoryWatch();

    struct Peak {
        double residentMegabytes = 0, proportionalMegabytes = 0;
    };
    /// Stops sampling; the peaks are those seen since the watch began.
    Peak Stop();

private:
    void Sample();

    pid_t mRoot;
    Peak mPeak;
    std::atomic<bool> mStopping = false;
    std::thread mSampler;
};

}  // namespace bench
