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

namespace {

/// The environment of the parent, with the display given and no other way to one.
std::vector<std::string> EnvironmentWith(const std::string& display) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view variable(*entry);
        if (!variable.starts_with("DISPLAY=") && !variable.starts_with("WAYLAND_DISPLAY=") &&
            !variable.starts_with("SDL_VIDEODRIVER=")) {
            environment.emplace_back(variable);
        }
    }
    environment.push_back("DISPLAY=" + display);
    return environment;
}

std::vector<char*> Pointers(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

// Between fork and exec the child does only what is safe in a copy of a process with threads: a lock that another
// thread held at the fork, such as the allocator's or the environment's, stays held there for ever.
Process::Process(std::vector<std::string> command, const std::string& display) {
    std::vector<std::string> environment = EnvironmentWith(display);
    const std::vector<char*> arguments = Pointers(command), variables = Pointers(environment);
    const std::string out = (mFolder.Path() / "out").string(), errors = (mFolder.Path() / "errors").string();
    const pid_t parent = getpid();
    mId = fork();
    if (mId < 0) throw std::runtime_error("cannot start " + command[0]);
    if (mId > 0) return;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) _exit(127);
    dup2(creat(out.c_str(), 0600), STDOUT_FILENO);
    dup2(creat(errors.c_str(), 0600), STDERR_FILENO);
    execvpe(arguments[0], arguments.data(), variables.data());
    _exit(127);
}

Process::~Process() {
    if (mId > 0) Terminate();
}

int Process::Wait() {
    int status = 0;
    const pid_t id = std::exchange(mId, 0);
    // A game that hangs fails its test rather than holding up the whole run.
    if (!Eventually([&] { return waitpid(id, &status, WNOHANG) != 0; }, 10ms)) {
        kill(id, SIGKILL);
        waitpid(id, &status, 0);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int Process::Terminate() {
    return End(SIGTERM);
}

int Process::Kill() {
    return End(SIGKILL);
}

int Process::End(int signal) {
    if (mId <= 0) return -1;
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
