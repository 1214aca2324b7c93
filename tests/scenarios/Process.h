#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "engine/core/TempFolder.h"

/// Looks again after every `pause`. It gives up after two minutes, only so that a broken game cannot hang the tests.
bool Eventually(const std::function<bool()>& holds, std::chrono::milliseconds pause = std::chrono::milliseconds(100));

/// A child process on an X display, or on none. It does not outlive the test.
class Process {
public:
    explicit Process(std::vector<std::string> command, const std::string& display = "");
    ~Process();

    /// Each gives the exit status, or -1 when a signal ended the process.
    int Wait();
    int Terminate();
    int Kill();
    /// Sends the signal and waits.
    int End(int signal);

    std::string Output() const;
    std::string Errors() const;

private:
    engine::TempFolder mFolder;
    pid_t mId;
};

/// An X server of its own, whose screen can be read from a file. `display` stays empty when it does not start.
struct VirtualScreen {
    VirtualScreen();

    engine::TempFolder folder;
    Process server;
    std::string display;
};
