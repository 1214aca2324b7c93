#include <cstring>
#include <map>

#include <X11/XWDFile.h>
#include <arpa/inet.h>

#include "engine/prefs/SaveFolder.h"
#include "scenarios/Process.h"
#include "support/Files.h"
#include "support/Fixture.h"
#include "support/Paths.h"

using namespace engine;
using std::filesystem::path;

namespace {

/// Each file's bytes, by name.
std::map<path, std::string> FilesIn(const path& folder) {
    std::map<path, std::string> files;
    for (const auto& file : std::filesystem::directory_iterator(folder)) files[file.path().filename()] = ReadFile(file);
    return files;
}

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

/// The shipped content, with a magenta box in the world which shows once the loading splash is gone.
void PutAMarkerInTheWorld(TestContent& content) {
    content.CopyShipped();
    content.Write("Shipped.yaml", ReadFile(ShippedContent() / "Scene.yaml"));
    content.Write("Scene.yaml", R"(
include: Shipped
children: [{Model: {shapes: [{box: .3, at: [0, 2, 0], color: FF00FF, glow: true}]}}])");
}

TEST(RealWindow, AMouseDragPansTheCameraAndSigtermSaves) {
    const TempFolder save;
    TestContent content;
    PutAMarkerInTheWorld(content);
    const VirtualScreen screen;
    const std::string& display = screen.display;
    ASSERT_FALSE(display.empty()) << screen.server.Errors();
    // SDL leaks in D-Bus, and so does the GL driver, which is unloaded too early for a suppression to name it.
    Process game({"env", "LSAN_OPTIONS=detect_leaks=0", BuiltProgram("bedside"), "--content", content.Path(),
                  "--save-dir", save.Path()},
                 display);

    std::optional<int> before;
    ASSERT_TRUE(Eventually([&] { return (before = MarkerColumn(screen.folder.Path())).has_value(); })) << game.Errors();
    Process mouse({"xdotool", "mousemove", "260", "480",       "mousedown", "1",   "sleep", "0.3", "mousemove", "300",
                   "480",     "sleep",     "0.3", "mousemove", "340",       "480", "sleep", "0.3", "mouseup",   "1"},
                  display);
    ASSERT_EQ(mouse.Wait(), 0) << mouse.Errors();
    EXPECT_TRUE(Eventually([&] { return MarkerColumn(screen.folder.Path()) > *before + 10; }));

    EXPECT_EQ(game.Terminate(), 0);
    EXPECT_EQ(game.Errors(), "");
    EXPECT_TRUE(SaveFolder(save.Path()).Load().contains("Global_LastTime")) << "the leaving time is saved on quitting";
}

/// Started from a desktop, the player sees no standard error: the window says why, in magenta here, stays until it is
/// closed, and the game ends in failure. Refused, the game writes nothing into the folder, not even its event journal.
TEST(RealWindow, ASaveFolderThatCannotBeUsedIsToldInTheWindow) {
    const TempFolder save;
    const SaveFolder other(save.Path());
    const auto before = FilesIn(save.Path());
    TestContent content;
    content.CopyShipped();
    const std::string splash = ReadFile(ShippedContent() / "ui/Win_LoadingWindow.yaml");
    const std::string reason = "{name: Reason, include: Kit/Text, with: {size: 26";
    ASSERT_NE(splash.find(reason), std::string::npos);
    content.Write("ui/Win_LoadingWindow.yaml",
                  std::string(splash).replace(splash.find(reason), reason.size(), reason + ", color: FF00FF"));

    const VirtualScreen screen;
    ASSERT_FALSE(screen.display.empty()) << screen.server.Errors();
    Process game({"env", "LSAN_OPTIONS=detect_leaks=0", BuiltProgram("bedside"), "--content", content.Path(),
                  "--save-dir", save.Path()},
                 screen.display);
    EXPECT_TRUE(Eventually([&] { return MarkerColumn(screen.folder.Path()).has_value(); })) << game.Errors();
    EXPECT_EQ(game.Terminate(), 1);
    EXPECT_TRUE(FilesIn(save.Path()) == before) << "the refused game wrote into the folder";
}

/// A save that fails at quit, here since the folder has gone, is not kept quiet. Once the game has started, quitting
/// always has something to save: the time of leaving.
TEST(RealWindow, ASaveThatFailsAtQuitEndsInFailure) {
    const TempFolder save;
    TestContent content;
    PutAMarkerInTheWorld(content);
    const VirtualScreen screen;
    ASSERT_FALSE(screen.display.empty()) << screen.server.Errors();
    Process game({"env", "LSAN_OPTIONS=detect_leaks=0", BuiltProgram("bedside"), "--content", content.Path(),
                  "--save-dir", save.Path()},
                 screen.display);
    ASSERT_TRUE(Eventually([&] { return MarkerColumn(screen.folder.Path()).has_value(); })) << game.Errors();
    std::filesystem::rename(save.Path(), save.Path().string() + "-away");
    EXPECT_EQ(game.Terminate(), 1);
    EXPECT_THAT(game.Errors(), testing::HasSubstr("could not be saved in " + save.Path().string() + ": the folder " +
                                                  save.Path().string() + " is gone"));
    std::filesystem::rename(save.Path().string() + "-away", save.Path());
}

TEST(RealWindow, WithNoDisplayTheGameSaysSoAndLeavesTheSaveAlone) {
    const TempFolder save;
    Process game({BuiltProgram("bedside"), "--save-dir", save.Path()});
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_EQ(game.Errors(), "bedside: there is no display to open a window on\n");
    EXPECT_TRUE(std::filesystem::is_empty(save.Path()));
}

}  // namespace
