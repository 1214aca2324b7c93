/*
 * Launches a program with the frame tap preloaded and follows it through its process id and a
 * pipe. Each swap sends one time point, which AwaitFrames sets against the launch time.
 */
#include "Program.h"

#include <array>
#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

Program::Program(std::vector<std::string> command) {
    // The env command sets the variable for the child alone, then becomes the program under the
    // same process id, so mId stays right.
    command.insert(command.begin(), {"env", "LD_PRELOAD=" BENCH_FRAME_TAP});
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    std::array<int, 2> tap{};
    if (pipe2(tap.data(), O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both pipe ends close on exec, but the duplicate does not inherit that flag and stays open in
    // the program.
    posix_spawn_file_actions_adddup2(&actions, tap[1], FrameTap::kDescriptor);
    const int failure = posix_spawnp(&mId, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this copy left open, read would block for ever after the program ends, instead of
    // returning 0.
    close(tap[1]);
    mFrames = tap[0];
    if (failure != 0) throw std::runtime_error("cannot start a program");
}

Program::~Program() {
    kill(mId, SIGTERM);
    waitpid(mId, nullptr, 0);
    close(mFrames);
}

Seconds Program::AwaitFrames(int count) {
    FrameTap::Clock::time_point shown;
    for (; count > 0; --count) {
        if (read(mFrames, &shown, sizeof shown) <= 0) throw std::runtime_error("a measured program ended early");
    }
    return shown - mLaunch;
}

void Program::TakeFocusAway() const {
    kill(mId, FrameTap::kLoseFocus);
}

Seconds Program::ProcessorTime() const {
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(mId, &clock) != 0 || clock_gettime(clock, &time) != 0) {
        throw std::runtime_error("the system does not tell a program's processor time");
    }
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

}  // namespace bench
