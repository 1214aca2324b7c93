#include "scenarios/Process.h"

#include <csignal>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/Files.h"

using namespace std::chrono_literals;

bool Eventually(const std::function<bool()>& holds, std::chrono::milliseconds pause) {
    for (auto waited = 0ms; waited < 2min; waited += pause) {
        if (holds()) return true;
        std::this_thread::sleep_for(pause);
    }
    return false;
}

Process::Process(std::vector<std::string> command, const std::string& display) : mId(fork()) {
    if (mId < 0) throw std::runtime_error("cannot start " + command[0]);
    if (mId > 0) return;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    setenv("DISPLAY", display.c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    dup2(creat((mFolder.Path() / "out").c_str(), 0600), STDOUT_FILENO);
    dup2(creat((mFolder.Path() / "errors").c_str(), 0600), STDERR_FILENO);
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    execvp(arguments[0], arguments.data());
    _exit(127);
}

Process::~Process() {
    if (mId > 0) Terminate();
}

int Process::Wait() {
    int status = 0;
    waitpid(std::exchange(mId, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int Process::Terminate() {
    return End(SIGTERM);
}

int Process::Kill() {
    return End(SIGKILL);
}

int Process::End(int signal) {
    kill(mId, signal);
    return Wait();
}

std::string Process::Output() const {
    return ReadFile(mFolder.Path() / "out");
}

std::string Process::Errors() const {
    return ReadFile(mFolder.Path() / "errors");
}

VirtualScreen::VirtualScreen()
    : server({"Xvfb", "-displayfd", "1", "-screen", "0", "600x700x24", "-fbdir", folder.Path()}) {
    if (Eventually([&] { return server.Output().ends_with('\n'); })) {
        display = fmt::format(":{}", std::stoi(server.Output()));
    }
}
