#include <csignal>
#include <cstring>
#include <fstream>
#include <thread>

#include <X11/XWDFile.h>
#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/prefs/SaveFolder.h"
#include "support/Fixture.h"
#include "support/Paths.h"

using namespace engine;
using std::filesystem::path;

namespace {

std::string ReadFile(const path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

/// The limit only keeps a broken game from hanging the tests.
bool Eventually(const std::function<bool()>& holds) {
    for (int attempt = 0; attempt < 600; ++attempt) {
        if (holds()) return true;
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

/// A child process on an X display, or on none. It does not outlive the test.
class Process {
public:
    Process(std::vector<std::string> command, const std::string& display) : mId(fork()) {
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
    ~Process() {
        if (mId > 0) Terminate();
    }

    /// The exit status, or -1 when a signal killed it.
    int Wait() {
        int status = 0;
        waitpid(std::exchange(mId, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    int Terminate() {
        kill(mId, SIGTERM);
        return Wait();
    }
    std::string Output() const { return ReadFile(mFolder.Path() / "out"); }
    std::string Errors() const { return ReadFile(mFolder.Path() / "errors"); }

private:
    TempFolder mFolder;
    pid_t mId;
};

/// The leftmost column of a virtual screen that shows pure magenta.
std::optional<int> MarkerColumn(const path& screenFolder) {
    const std::string dump = ReadFile(screenFolder / "Xvfb_screen0");
    XWDFileHeader header{};
    std::memcpy(&header, dump.data(), std::min(sizeof header, dump.size()));
    const std::size_t pixels = ntohl(header.header_size) + ntohl(header.ncolors) * sizeof(XWDColor);
    for (std::size_t x = 0; x < ntohl(header.pixmap_width); ++x) {
        for (std::size_t y = 0; y < ntohl(header.pixmap_height); ++y) {
            const std::size_t offset = pixels + y * ntohl(header.bytes_per_line) + x * 4;
            if (dump.compare(offset, 3, "\xFF\0\xFF", 3) == 0) return static_cast<int>(x);
        }
    }
    return std::nullopt;
}

TEST(RealWindow, AMouseDragPansTheCameraAndSigtermSaves) {
    const TempFolder screen, save;
    TestContent content;
    content.CopyShipped();
    content.Write("Shipped.yaml", ReadFile(ShippedContent() / "Scene.yaml"));
    content.Write("Scene.yaml", R"(
include: Shipped
children: [{Model: {shapes: [{box: .3, at: [0, 2, 0], color: FF00FF, glow: true}]}}])");

    Process server({"Xvfb", "-displayfd", "1", "-screen", "0", "600x700x24", "-fbdir", screen.Path()}, "");
    ASSERT_TRUE(Eventually([&] { return server.Output().ends_with('\n'); })) << server.Errors();
    const std::string display = fmt::format(":{}", std::stoi(server.Output()));
    Process game({BuiltProgram("bedside"), "--content", content.Path(), "--save-dir", save.Path()}, display);

    std::optional<int> before;
    ASSERT_TRUE(Eventually([&] { return (before = MarkerColumn(screen.Path())).has_value(); })) << game.Errors();
    Process mouse({"xdotool", "mousemove", "260", "480",       "mousedown", "1",   "sleep", "0.3", "mousemove", "300",
                   "480",     "sleep",     "0.3", "mousemove", "340",       "480", "sleep", "0.3", "mouseup",   "1"},
                  display);
    ASSERT_EQ(mouse.Wait(), 0) << mouse.Errors();
    EXPECT_TRUE(Eventually([&] { return MarkerColumn(screen.Path()) > *before + 10; }));

    EXPECT_EQ(game.Terminate(), 0);
    EXPECT_EQ(game.Errors(), "");
    EXPECT_TRUE(SaveFolder(save.Path()).Load().contains("Global_LastTime")) << "the leaving time is saved on quitting";
}

TEST(RealWindow, WithNoDisplayTheGameSaysSoAndLeavesTheSaveAlone) {
    const TempFolder save;
    Process game({BuiltProgram("bedside"), "--save-dir", save.Path()}, "");
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_EQ(game.Errors(), "bedside: there is no display to open a window on\n");
    EXPECT_TRUE(std::filesystem::is_empty(save.Path()));
}

}  // namespace
