#pragma once

#include <chrono>
#include <string>
#include <vector>

#include <sys/types.h>

#include "FrameTap.h"

namespace bench {

using Seconds = std::chrono::duration<double>;

/// A program with a window, watched from outside. It is told to quit when this goes.
class Program {
public:
    explicit Program(std::vector<std::string> command);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    /// Waits for that many more frames, and tells how long after the launch the last was shown. Throws if it ends.
    Seconds AwaitFrames(int count);
    void TakeFocusAway() const;

    pid_t Id() const { return mId; }
    /// Of all its threads.
    Seconds ProcessorTime() const;

private:
    FrameTap::Clock::time_point mLaunch = FrameTap::Clock::now();
    pid_t mId = 0;
    int mFrames = -1;  ///< The reading end of the tap.
};

}  // namespace bench
