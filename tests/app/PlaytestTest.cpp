/*
 * Runs the built programs through a shell and compares their exit status and printed text with
 * what is expected. Playtest sends a script to the program's standard input and leaves the running
 * to RunCommand, which gathers the Outcome. Tests that need one run to affect the next give both
 * the same temporary save folder.
 */
#include <cstdio>
#include <fstream>

#include <sys/wait.h>

#include "support/Files.h"
#include "support/Fixture.h"
#include "support/Paths.h"

using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

struct Outcome {
    int status;
    std::string printed;  ///< Standard output and standard error.
};

Outcome RunCommand(const std::string& command) {
    std::FILE* pipe = popen(command.c_str(), "r");
    std::string printed;
    // Reading to the end before pclose keeps a child with much to print from blocking on a full
    // pipe. The int keeps EOF apart from the byte 255.
    for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) printed += static_cast<char>(c);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, printed};
}

Outcome Playtest(std::string_view options, std::string_view script) {
    // The quoted END keeps the shell from expanding anything in the script. The options stand
    // unquoted so that it splits them into words, so callers must quote their own paths.
    return RunCommand(
        fmt::format("'{}' {} - 2>&1 <<'END'\n{}\nEND", BuiltProgram("playtest").string(), options, script));
}

}  // namespace

TEST(Playtest, AFirstRunStoresTheVersionAndASecondFindsIt) {
    const engine::TempFolder save;
    const std::string options = fmt::format("--save-dir '{}'", save.Path().string());
    // The first pref runs before any wait and finds nothing; after wait 1 the version is there.
    // The second process never waits, so its answer has to come from the folder.
    EXPECT_EQ(Playtest(options, "pref Game_Version # not yet\nwait 1\npref Game_Version").printed, "null\n\"1.0.0\"\n");
    EXPECT_EQ(Playtest(options, "pref Game_Version").printed, "\"1.0.0\"\n");
}

// Two seconds at 10 frames each give 20 frames. The clock starts 86400 seconds into year 1, so 2
// played and 100 away make 86502; the 50 of the restart are not in it.
TEST(Playtest, CommandsPrintOneLineOfJsonEach) {
    const Outcome outcome = Playtest("--clock 0001-01-02T00:00:00 --fps 10 --set DataMgr.mEnableDiamond=false", R"(
wait 2
show CoinArtWin.mTxtDiamond
show CoinArtWin[1]
away 100
restart 50
pref Global_LastTime
windows
stats)");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.printed, testing::StartsWith(R"({"active": false, "text": "0"}
{"active": false}
"86502"
[]
{"frames": 20, "gameSeconds": 2)"));
}

TEST(Playtest, TheLogFileHoldsWhatOpeningTheSaveLogs) {
    const engine::TempFolder save, log;
    Playtest(fmt::format("--save-dir '{}'", save.Path().string()), "wait 1");
    // The temporary stream closes at the end of the statement, so the bad content is in the file
    // before the next run opens it.
    std::ofstream(save.Path() / "prefs.sqlite") << "not a database";

    const fs::path file = log.Path() / "log.txt";
    const Outcome outcome =
        Playtest(fmt::format("--save-dir '{}' --log '{}'", save.Path().string(), file.string()), "wait 1");
    EXPECT_EQ(outcome.printed, "");
    EXPECT_THAT(ReadFile(file),
                HasSubstr(fmt::format("warning: A damaged save was set aside as {}/prefs.sqlite.damaged-1",
                                      save.Path().string())));
}

/// Line by line, so that a run that is killed keeps what it logged; and a start that is refused says why there too.
TEST(Playtest, TheLogFileIsWrittenAsTheGameLogs) {
    const engine::TempFolder save, log;
    const fs::path killed = log.Path() / "killed.txt", refused = log.Path() / "refused.txt";
    // The sleep holds the input open for 8 seconds, so the program has not met its end when it is
    // killed after 6. KILL cannot be caught, which rules out any writing on the way out.
    RunCommand(fmt::format("(echo 'wait 1'; sleep 8) | timeout -s KILL 6 '{}' --save-dir '{}' --log '{}' -",
                           BuiltProgram("playtest").string(), save.Path().string(), killed.string()));
    EXPECT_THAT(ReadFile(killed), HasSubstr("info: Init End\n"));

    // /dev/null is not a folder, so nothing can be created beneath it, whatever rights the test
    // runs with.
    EXPECT_EQ(Playtest(fmt::format("--save-dir /dev/null/save --log '{}'", refused.string()), "").status, 2);
    EXPECT_THAT(ReadFile(refused), testing::StartsWith("error: The game cannot start: cannot use the save folder "
                                                       "/dev/null/save: "));
}

// A mistake in the script ends with status 1, one in the options with 2.
TEST(Playtest, EveryMistakeEndsWithOneLineAndItsStatus) {
    const struct {
        const char *options, *script;
        int status;
        const char* says;
    } cases[] = {
        {"", "wait 1\njump", 1, "line 2: there is no command jump"},
        {"", "wait soon", 1, "not a usable number"},
        {"", "language English", 1, "line 1: the game has not started"},
        {"", "tap", 1, "tap TARGET or tap X Y"},
        {"", "wait 1\ntap SettingsArtWin.mBtnClose", 1, "there is no SettingsArtWin"},
        {"", "wait 1\nshow CoinArtWin.mTxtCoins", 1, "no field mTxtCoins"},
        {"", "wait 1\nopen SettingsWindow\nopen LanguagesWindow\nwait 1\ntap SettingsArtWin.mBtnVibration", 1,
         "covered"},
        {"--fast", "", 2, "--fast"},
        {"--size 540", "", 2, "--size"},
        {"--clock 2030-02-30T12:00:00", "", 2, "--clock"},
        {"--modules tips,cheats", "", 2, "no module cheats"},
        {"--set LocalServices.ads=plenty", "", 2, "plenty"},
        {"--content /no/such/folder", "", 2, "no content folder"},
        {"--save-dir /dev/null/save", "", 2, "cannot use the save folder"},
        {"--save-dir ''", "", 2, "--save-dir: needs the name of a folder"},
        {"--save-dir=", "", 2, "--save-dir: needs the name of a folder"},
    };
    for (const auto& each : cases) {
        const Outcome outcome = Playtest(each.options, each.script);
        EXPECT_EQ(outcome.status, each.status) << each.says;
        EXPECT_THAT(outcome.printed, HasSubstr(each.says));
        // One line in all also means that the commands before the mistake printed nothing.
        EXPECT_EQ(std::ranges::count(outcome.printed, '\n'), 1) << outcome.printed;
    }
}

TEST(Bedside, AMistakenOptionOrContentFolderEndsWithOneLineBeforeAWindowIsAskedFor) {
    const struct {
        const char* options;
        int status;
        const char* says;
    } cases[] = {
        {"--fast", 2, "--fast"},
        {"--content /no/such/folder", 1, "bedside: there is no content folder"},
        {"--save-dir ''", 2, "--save-dir: needs the name of a folder"},
        {"--save-dir=", 2, "--save-dir: needs the name of a folder"},
    };
    for (const auto& [options, status, says] : cases) {
        // The display variables are removed so that the desktop the tests run on has less say in
        // the outcome. A missing content folder ends with 1 here, but with 2 in the playtest
        // program.
        const Outcome outcome =
            RunCommand(fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER '{}' {} 2>&1",
                                   BuiltProgram("bedside").string(), options));
        EXPECT_EQ(outcome.status, status) << says;
        EXPECT_THAT(outcome.printed, HasSubstr(says));
        EXPECT_EQ(std::ranges::count(outcome.printed, '\n'), 1) << outcome.printed;
    }
}
