#include <csignal>
#include <cstring>
#include <fstream>
#include <set>
#include <thread>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "data/CfgKey.h"
#include "economy/skins/SkinLogic.h"
#include "scenarios/Process.h"
#include "scenarios/Trial.h"
#include "services/Social.h"
#include "shell/DataMgr.h"
#include "support/Files.h"
#include "support/JournalReader.h"
#include "support/Paths.h"
#include "world/Hospital.h"

using namespace engine;
using testing::AllOf;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
namespace fs = std::filesystem;

namespace {

constexpr const char* kSave = "prefs.sqlite";

/// Commands for a game that plays on until it is killed: each line is read as it is written.
class ScriptPipe {
public:
    explicit ScriptPipe(const fs::path& file) : mFile(file) {
        mkfifo(file.c_str(), 0600);
        // A game that has ended reads no more: writing to it fails the test rather than ending it.
        std::signal(SIGPIPE, SIG_IGN);
    }
    ScriptPipe(const ScriptPipe&) = delete;
    ScriptPipe& operator=(const ScriptPipe&) = delete;
    ~ScriptPipe() { End(); }

    /// Waits until the game has opened it, but not for a game that never will.
    void Write(std::string_view commands) {
        if (mWriter < 0 &&
            !Eventually([&] { return (mWriter = open(mFile.c_str(), O_WRONLY | O_NONBLOCK)) >= 0; }, 10ms)) {
            ADD_FAILURE() << "the game never read its script";
            return;
        }
        fcntl(mWriter, F_SETFL, 0);
        for (std::size_t done = 0; done < commands.size();) {
            const ssize_t put = write(mWriter, commands.data() + done, commands.size() - done);
            if (put < 0) {
                ADD_FAILURE() << "the game no longer reads its script: " << std::strerror(errno);
                return;
            }
            done += static_cast<std::size_t>(put);
        }
    }
    /// The end of the script, and so a normal quit.
    void End() {
        if (mWriter >= 0) close(std::exchange(mWriter, -1));
    }

private:
    fs::path mFile;
    int mWriter = -1;
};

/// A script that flushes a changed save at every step, and then prints a line.
struct Kill : Trial {
    static constexpr int kSteps = 120;

    static std::string Script() {
        std::string script = "wait 0.5\n";
        for (int step = 0; step < kSteps; ++step) script += "wait 0.3\naway 1\nwindows\n";
        return script;
    }

    /// What the disk holds in the course of the script, each state with the number of steps after which it is stale.
    static std::map<PrefMap, int> Flushes(const PrefMap& start) {
        std::map<PrefMap, int> flushes{{start, 1}};
        Game game({.save = start, .fps = 10});
        for (int step = 1; step <= kSteps; ++step) {
            for (int frame = 0; frame < 3; ++frame) {
                flushes[OnDisk(game.saveFolder.Path())] = step;
                game.Frame();
            }
            flushes[OnDisk(game.saveFolder.Path())] = step;
            game.Away(1s);
        }
        flushes[OnDisk(game.saveFolder.Path())] = kSteps + 1;
        flushes[Saved(game)] = kSteps + 1;
        return flushes;
    }
};

TEST_P(Kill, LeavesTheLatestCompletedFlush) {
    const PrefMap start = BusyWorld(1);
    const auto flushes = Flushes(start);
    const TempFolder scripts;
    WriteFile(scripts.Path() / "script", Script());

    PrefMap found;
    for (int round = 0; round < (IsLong() ? 20 : 6); ++round) {
        const TempFolder save;
        SaveFolder(save.Path()).Commit(start);
        Process game({BuiltProgram("playtest"), "--fps", "10", "--save-dir", save.Path(), scripts.Path() / "script"});
        const auto stepsDone = [&] { return std::ranges::count(game.Output(), '\n'); };
        const int steps = Below(kSteps / 2);
        ASSERT_TRUE(Eventually([&] { return stepsDone() >= steps; }, 1ms)) << game.Errors();
        // Every other kill is aimed at the middle of a flush.
        for (int look = 0; round % 2 && look < 20'000 && !fs::exists(save.Path() / "prefs.draft.sqlite");) ++look;
        std::this_thread::sleep_for(std::chrono::microseconds(Below(round % 2 ? 500 : 20'000)));
        Tally("kills", game.Kill() == -1);
        Tally("kills in the middle of a flush", fs::exists(save.Path() / "prefs.draft.sqlite"));

        SaveFolder reopened(save.Path());
        found = reopened.Load();
        EXPECT_EQ(reopened.Recovery(), SaveRecovery::NotNeeded);
        ASSERT_TRUE(flushes.contains(found)) << testing::PrintToString(found);
        EXPECT_GT(flushes.at(found), stepsDone());
    }
    Game game({.save = found, .fps = 10});
    ExpectPatientsPay(game);
}

// More than the 200 kills that are wanted, since on a busy machine a run may end before its kill.
TRIAL_SEEDS(Kill, 1, 11);

struct DamagedSave : Trial {
    std::string Damaged(std::string bytes) {
        if (Below(4) == 0) return bytes.substr(0, Below(bytes.size()));
        // The header is small, and every byte of it counts.
        const std::size_t reach = Below(3) == 0 ? 120 : bytes.size();
        for (int flips = 1 << Below(7); flips > 0; --flips) bytes[Below(reach)] = static_cast<char>(Below(256));
        return bytes;
    }
};

/// A changed byte inside a value leaves a sound file with an odd value, and the game has to play on that.
TEST_P(DamagedSave, IsSetAsideForTheSpareOrStillPlays) {
    const PrefMap sound = BusyWorld(2);
    std::vector<PrefMap> altered;
    for (int round = 0; round < (IsLong() ? 500 : 100); ++round) {
        SCOPED_TRACE(round);
        const TempFolder folder;
        SaveFolder(folder.Path()).Commit(sound);
        const std::string damaged = Damaged(ReadFile(folder.Path() / kSave));
        WriteFile(folder.Path() / kSave, damaged);

        TestLog log;
        const Runtime runtime({.log = log.Sink()});
        SaveFolder save(folder.Path());
        Tally("damaged saves");
        if (save.Recovery() == SaveRecovery::NotNeeded) {
            if (save.Load() != sound) altered.push_back(save.Load());
            continue;
        }
        EXPECT_EQ(save.Load(), sound);
        EXPECT_TRUE(ReadFile(folder.Path() / "prefs.sqlite.damaged-1") == damaged);
    }

    Tally("damaged saves that opened with other values", static_cast<double>(altered.size()));
    altered.resize(std::min<std::size_t>(altered.size(), IsLong() ? 5 : 2));
    for (const PrefMap& save : altered) {
        Game game({.save = save, .fps = 10});
        ExpectPatientsPay(game);
    }
}

TRIAL_SEEDS(DamagedSave, 1, 4);

/// While it lives, no file of this process grows beyond one page.
class FullDisk {
public:
    explicit FullDisk(const fs::path&) : mHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &mLimit);
        const rlimit onePage{4096, mLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &onePage);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &mLimit);
        std::signal(SIGXFSZ, mHandler);
    }

private:
    sighandler_t mHandler;
    rlimit mLimit{};
};

/// While it lives, nothing in the folder can be written, not even by root.
class ReadOnlyDisk {
public:
    explicit ReadOnlyDisk(fs::path folder) : mFolder(std::move(folder)) { SetWritable(false); }
    ~ReadOnlyDisk() { SetWritable(true); }

private:
    void SetWritable(bool writable) const {
        const auto change = writable ? fs::perm_options::add : fs::perm_options::remove;
        fs::permissions(mFolder, fs::perms::owner_write, change);
        for (const auto& file : fs::directory_iterator(mFolder)) fs::permissions(file, fs::perms::owner_write, change);

        __user_cap_header_struct self{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct rights[_LINUX_CAPABILITY_U32S_3]{};
        syscall(SYS_capget, &self, rights);
        rights[0].effective = rights[0].permitted & ~(writable ? 0 : CAP_TO_MASK(CAP_DAC_OVERRIDE));
        syscall(SYS_capset, &self, rights);
    }

    fs::path mFolder;
};

/// The save files in the folder, by name, with their bytes. Printed by their sizes.
struct SaveFiles {
    explicit SaveFiles(const fs::path& folder) {
        for (const auto& file : fs::directory_iterator(folder)) {
            if (file.path().filename().string().starts_with("prefs")) bytes[file.path().filename()] = ReadFile(file);
        }
    }
    bool operator==(const SaveFiles&) const = default;
    friend void PrintTo(const SaveFiles& files, std::ostream* out) {
        for (const auto& [name, bytes] : files.bytes) *out << name << ": " << bytes.size() << " bytes; ";
    }

    std::map<fs::path, std::string> bytes;
};

template <class Disk>
void ExpectToldAndNothingLostOn() {
    Game game({.save = BusyWorld(1), .fps = 10});
    const fs::path& folder = game.saveFolder.Path();
    game.Away(0s);
    const SaveFiles before(folder);
    const std::string notice = "Cannot save in " + folder.string() + ".";
    {
        const Disk disk(folder);
        game.Wait(5s);
        game.Away(0s);
        EXPECT_THAT(game.Text("HintArtWin.mTxtContent"), HasSubstr(notice));
        game.Tap("HintArtWin.mBtnClose");
        ExpectPatientsPay(game);
        EXPECT_FALSE(game.IsOpen("HintWindow")) << "told again within the minute";
        game.Wait(130s);
        EXPECT_THAT(game.Text("HintArtWin.mTxtContent"), HasSubstr(notice));
        EXPECT_THAT(game.log.TakeErrors(), AllOf(Not(IsEmpty()), Each(HasSubstr("could not be saved"))));
        EXPECT_EQ(SaveFiles(folder), before);
    }
    game.Wait(61s);
    EXPECT_FALSE(game.IsOpen("HintWindow")) << "a save has succeeded";
    game.Wait(130s);
    EXPECT_FALSE(game.IsOpen("HintWindow"));

    const double coins = hospital::Coins();
    game.Reopen();
    EXPECT_GT(coins, 5);
    EXPECT_NEAR(hospital::Coins(), coins, 1e-6);
}

TEST(Disk, AFullOneIsToldUntilASaveSucceedsAndLosesNothing) {
    ExpectToldAndNothingLostOn<FullDisk>();
}

TEST(Disk, AReadOnlyOneIsToldUntilASaveSucceedsAndLosesNothing) {
    ExpectToldAndNothingLostOn<ReadOnlyDisk>();
}

/// What stands in the way of a save while the game plays, and how the player clears it.
struct Obstacle {
    const char* name;
    std::function<void(const fs::path&folder)> make, clear;
    const char* told;  ///< {} is the folder.
};

fs::path Away(const fs::path& folder) {
    return folder.string() + "-away";
}

const Obstacle kObstacles[] = {
    {"the folder is gone", [](const fs::path& folder) { fs::rename(folder, Away(folder)); },
     [](const fs::path& folder) { fs::rename(Away(folder), folder); }, "Cannot save, since the folder {} is gone."},
    {"the save is a folder",
     [](const fs::path& folder) {
         fs::remove(folder / kSave);
         fs::create_directories(folder / kSave / "inside");
     },
     [](const fs::path& folder) { fs::remove_all(folder / kSave); },
     "Cannot save in {}, since prefs.sqlite there is a folder, not a save."},
};

TEST(Disk, TheNoticeSaysWhatIsInTheWayAndGoesOnceASaveSucceedsInAnyLanguage) {
    for (const Obstacle& obstacle : kObstacles) {
        SCOPED_TRACE(obstacle.name);
        Game game({.save = BusyWorld(1), .fps = 10});
        const fs::path& folder = game.saveFolder.Path();
        obstacle.make(folder);
        game.Wait(61s);
        EXPECT_THAT(game.Text("HintArtWin.mTxtContent"),
                    HasSubstr(fmt::format(fmt::runtime(obstacle.told), folder.string())));
        EXPECT_THAT(game.log.TakeErrors(), AllOf(Not(IsEmpty()), Each(HasSubstr("could not be saved"))));

        DataMgr::Instance().SetLaungue("Deutsch");
        obstacle.clear(folder);
        game.Wait(61s);
        EXPECT_FALSE(game.IsOpen("HintWindow")) << "a save has succeeded";
        game.Reopen();
        EXPECT_FALSE(game.IsOpen("HintWindow"));
    }
}

/// Nothing will try again: what is lost is told once, with where it was to go, and playtest ends in failure.
TEST(Disk, ASaveThatFailsAtQuitSaysWhatIsLostAndWhere) {
    Game game({.save = BusyWorld(1), .fps = 10});
    const fs::path& folder = game.saveFolder.Path();
    game.Away(0s);
    game.Wait(30s);
    {
        const ReadOnlyDisk disk(folder);
        EXPECT_THAT([&] { game.Quit(); }, testing::ThrowsMessage<playtest::Failure>(
                                              "the game could not be saved as it quit: prefs.draft.sqlite: Permission "
                                              "denied"));
    }
    EXPECT_THAT(game.log.TakeErrors(),
                testing::ElementsAre("The game quits unsaved: what was played since 12:00:00 could not be saved in " +
                                     folder.string() + ": prefs.draft.sqlite: Permission denied"));

    const TempFolder pipes;
    ScriptPipe script(pipes.Path() / "script");
    Process playtest({BuiltProgram("playtest"), "--save-dir", folder, pipes.Path() / "script"});
    script.Write("wait 1\npref Global_PlaySecs\n");
    ASSERT_TRUE(Eventually([&] { return playtest.Output() != ""; }, 10ms)) << playtest.Errors();
    fs::rename(folder, Away(folder));
    script.End();
    EXPECT_EQ(playtest.Wait(), 1);
    EXPECT_THAT(playtest.Errors(), AllOf(HasSubstr(fmt::format("playtest: the game could not be saved as it quit: the "
                                                               "folder {} is gone\n",
                                                               folder.string())),
                                         Not(HasSubstr("will try again"))));
    fs::rename(Away(folder), folder);
}

/// The game has met a save that it did not write: it says so, saves no more, and ends in failure, and the save that
/// is there stays as it is.
void ExpectStoppedBeforeWritingOver(Game& game, const SaveFiles& there) {
    const fs::path& folder = game.saveFolder.Path();
    EXPECT_THAT(game.Text("HintArtWin.mTxtContent"),
                testing::MatchesRegex("The save folder now holds another save. What was played since 12:0[0-9] is not "
                                      "saved. Quit and start again to play the save that is there."));
    EXPECT_THAT(game.log.TakeErrors(), testing::ElementsAre("The game saves no more, so as not to write over what it "
                                                            "did not write: the save folder " +
                                                            folder.string() + " now holds another save"));
    game.Wait(130s);
    EXPECT_EQ(SaveFiles(folder), there);
    EXPECT_THROW(game.Quit(), playtest::Failure);
    EXPECT_THAT(game.log.TakeErrors(), testing::ElementsAre(HasSubstr("The game quits unsaved")));
    EXPECT_EQ(game.log.Count("could not be refreshed"), 0);
    EXPECT_EQ(SaveFiles(folder), there);
}

/// The folder deleted and made again, and taken anew since no other game took it: the save and the events journal go on
/// there, and nothing says that they could not.
TEST(Disk, AFolderMadeAgainIsTakenAnewWithTheEventJournal) {
    Game game({.save = BusyWorld(1), .fps = 10});
    const fs::path& folder = game.saveFolder.Path();
    fs::remove_all(folder);
    fs::create_directories(folder);
    services::Use<services::Social>().LogEvent("between", {});
    game.Wait(61s);
    services::Use<services::Social>().LogEvent("after", {});
    EXPECT_THAT(JournalReader(folder).TakeEvents(), testing::ElementsAre("social after"));
    EXPECT_TRUE(OnDisk(folder).contains("Global_PlaySecs"));
    game.Quit();
    EXPECT_EQ(game.log.Count("Cannot write"), 0);
    EXPECT_EQ(game.log.Count("could not"), 0);
}

/// The folder deleted and made again: the game's lock is on the old one, so a second game may start on the new one;
/// and once that game is gone, what it saved there is still not the first game's to write over.
TEST(SecondGame, OnAFolderMadeAgainIsNotWrittenOverAndTheFirstSaysSo) {
    Game first({.save = BusyWorld(1), .fps = 10});
    const fs::path& folder = first.saveFolder.Path();
    fs::remove_all(folder);
    fs::create_directories(folder);
    const TempFolder pipes;
    ScriptPipe script(pipes.Path() / "script");
    Process second({BuiltProgram("playtest"), "--save-dir", folder, pipes.Path() / "script"});
    script.Write("pref Global_PlaySecs\n");
    ASSERT_TRUE(Eventually([&] { return second.Output() == "null\n"; }, 10ms)) << second.Errors();
    const SaveFiles seconds(folder);

    first.Wait(61s);
    EXPECT_THAT(first.Text("HintArtWin.mTxtContent"),
                HasSubstr("Cannot save in " + folder.string() + ", since another game plays there now."));
    EXPECT_THAT(first.log.TakeErrors(), AllOf(Not(IsEmpty()), Each(HasSubstr("another game is already running"))));
    EXPECT_EQ(SaveFiles(folder), seconds);
    EXPECT_EQ(second.Kill(), -1);

    first.Wait(61s);
    ExpectStoppedBeforeWritingOver(first, seconds);
}

/// How a player puts another save where the game plays: `bob` holds it, `aside` is free for what was there.
struct Swap {
    const char* name;
    std::function<void(const fs::path& folder, const fs::path& bob, const fs::path& aside)> make;
};

const Swap kSwaps[] = {
    {"a swapped folder",
     [](const fs::path& folder, const fs::path& bob, const fs::path& aside) {
         fs::rename(folder, aside);
         fs::rename(bob, folder);
     }},
    {"a restored backup",
     [](const fs::path& folder, const fs::path& bob, const fs::path&) {
         fs::remove_all(folder);
         fs::copy(bob, folder, fs::copy_options::recursive);
     }},
    {"a save copied onto the file",
     [](const fs::path& folder, const fs::path& bob, const fs::path&) {
         fs::copy_file(bob / kSave, folder / kSave, fs::copy_options::overwrite_existing);
     }},
    {"a save moved onto the file",
     [](const fs::path& folder, const fs::path& bob, const fs::path&) { fs::rename(bob / kSave, folder / kSave); }},
};

TEST(SecondGame, ASaveThatIsPutInPlaceDuringPlayIsNeverWrittenOver) {
    const PrefMap bobs = BusyWorld(2);
    for (const Swap& swap : kSwaps) {
        SCOPED_TRACE(swap.name);
        Game game({.save = BusyWorld(1), .fps = 10});
        const TempFolder bob;
        SaveFolder(bob.Path()).Commit(bobs);
        swap.make(game.saveFolder.Path(), bob.Path(), Away(game.saveFolder.Path()));
        const SaveFiles there(game.saveFolder.Path());
        game.Wait(61s);
        ExpectStoppedBeforeWritingOver(game, there);
        EXPECT_EQ(OnDisk(game.saveFolder.Path()), bobs);
        fs::remove_all(Away(game.saveFolder.Path()));
    }
}

/// An empty folder, one that holds a save, and one whose save is damaged and has a spare: each is refused with the
/// same reason, and keeps what it holds for a start on a disk that can be written.
template <class Disk>
void ExpectRefusedAtTheStartOn(std::string_view reason) {
    const PrefMap sound{{"Global_Diamond", "7"}};
    const TempFolder empty, played, damaged;
    SaveFolder(played.Path()).Commit(sound);
    SaveFolder(damaged.Path()).Commit(sound);
    WriteFile(damaged.Path() / kSave, "");
    const SaveFiles playedFiles(played.Path()), damagedFiles(damaged.Path());

    for (const TempFolder* folder : {&empty, &played, &damaged}) {
        const Disk disk(folder->Path());
        EXPECT_THAT([&] { SaveFolder{folder->Path()}; },
                    testing::ThrowsMessage<std::runtime_error>(
                        fmt::format("cannot use the save folder {}: {}", folder->Path().string(), reason)));
    }
    EXPECT_THAT(SaveFiles(empty.Path()).bytes, IsEmpty());
    EXPECT_EQ(SaveFiles(played.Path()), playedFiles);
    EXPECT_EQ(SaveFiles(damaged.Path()), damagedFiles);

    EXPECT_EQ(SaveFolder(played.Path()).Load(), sound);
    SaveFolder restored(damaged.Path());
    EXPECT_EQ(restored.Load(), sound);
    EXPECT_EQ(restored.Recovery(), SaveRecovery::FromSpare);
}

TEST(Disk, AFullOneIsRefusedAtTheStartAndKeepsTheSave) {
    ExpectRefusedAtTheStartOn<FullDisk>("prefs.draft.sqlite: File too large");
}

TEST(Disk, AReadOnlyOneIsRefusedAtTheStartAndKeepsTheSave) {
    ExpectRefusedAtTheStartOn<ReadOnlyDisk>("prefs.draft.sqlite: Permission denied");
}

TEST(Disk, TheGameSaysWhyItCannotStartOnAFolderThatCannotBeWritten) {
    const TempFolder folder;
    SaveFolder(folder.Path()).Commit({{"Global_Diamond", "7"}});
    const FullDisk disk(folder.Path());
    Process game({BuiltProgram("playtest"), "--save-dir", folder.Path(), "/dev/null"});
    EXPECT_EQ(game.Wait(), 2);
    EXPECT_THAT(game.Errors(), HasSubstr("cannot use the save folder " + folder.Path().string()));
}

/// The player's game, which may have been started from a desktop, says it in its window, and starts nothing there.
TEST(Disk, TheSplashSaysWhyTheFolderCannotBeUsedAndNothingIsPlayedOrWritten) {
    GameSurroundings surroundings;
    playtest::Options options = surroundings.Prepare({.save = {{"Global_Diamond", "7"}}});
    std::vector<std::string> told;
    options.run.saveRefused = [&](const std::string& reason) { told.push_back(reason); };
    const fs::path& folder = surroundings.saveFolder.Path();
    const std::string reason =
        "cannot use the save folder " + folder.string() + ": prefs.draft.sqlite: Permission denied";
    const auto files = [&] {
        std::map<fs::path, std::string> bytes;
        for (const auto& file : fs::directory_iterator(folder)) bytes[file.path().filename()] = ReadFile(file);
        return bytes;
    };
    const auto before = files();

    {
        std::optional<ReadOnlyDisk> disk(folder);
        playtest::Driver game(options);
        game.Wait(2s);
        EXPECT_THAT(told, testing::ElementsAre(reason));
        EXPECT_THAT(surroundings.log.TakeErrors(), testing::ElementsAre("The game cannot start: " + reason));
        EXPECT_THAT(game.Windows(), testing::ElementsAre("LoadingWindow"));
        EXPECT_EQ(game.Show("LoadingArtWin.mTxtReason").text, reason);
        // Were it to play on, in memory, what it played would be lost; were it to save, it could overwrite the save.
        disk.reset();
        game.Wait(130s);
    }
    EXPECT_EQ(files(), before);
    EXPECT_THAT(surroundings.log.TakeErrors(), IsEmpty());
}

/// The SQL shell, killed in the middle of its work as a player's might be: in a write that is not committed, which
/// leaves a journal to roll back, or after one committed to a log of changes that is not yet in the file.
struct ForeignWrite {
    const char* name;
    std::vector<std::string> sql;
    const char* leftBehind;
};

const ForeignWrite kForeignWrites[] = {
    {"journal",
     {"PRAGMA cache_size=1", "BEGIN", "UPDATE prefs SET value=value||''",
      "INSERT INTO prefs SELECT 'x'||key, printf('%.*c',3000,'y') FROM prefs"},
     "prefs.sqlite-journal"},
    {"log of changes",
     {"PRAGMA journal_mode=WAL", "UPDATE prefs SET value=value||''",
      "INSERT INTO prefs SELECT 'x'||key, printf('%.*c',3000,'y') FROM prefs"},
     "prefs.sqlite-wal"},
};

TEST(KilledEditor, LeavesNothingThatIsReplayedOntoTheGamesLaterSaves) {
    for (const ForeignWrite& write : kForeignWrites) {
        SCOPED_TRACE(write.name);
        const TempFolder save, pipes;
        ScriptPipe script(pipes.Path() / "script");
        Process game({BuiltProgram("playtest"), "--save-dir", save.Path(), pipes.Path() / "script"});
        const auto printed = [&](int lines) {
            return Eventually([&] { return std::ranges::count(game.Output(), '\n') >= lines; }, 10ms);
        };
        script.Write("wait 61\npref Global_PlaySecs\n");
        ASSERT_TRUE(printed(1)) << game.Errors();

        std::vector<std::string> editor{"sqlite3"};
        for (const std::string& statement : write.sql) editor.insert(editor.end(), {"-cmd", statement});
        mkfifo((pipes.Path() / "never").c_str(), 0600);
        // The shell's own output waits in a buffer, so a file says that the statements are done.
        const fs::path done = pipes.Path() / "done";
        editor.insert(editor.end(), {"-cmd", ".shell touch " + done.string(), "-cmd",
                                     ".read " + (pipes.Path() / "never").string(), (save.Path() / kSave).string()});
        Process sqlite(editor);
        ASSERT_TRUE(Eventually([&] { return fs::exists(done); }, 10ms)) << sqlite.Errors();
        EXPECT_EQ(sqlite.Kill(), -1);
        ASSERT_TRUE(fs::exists(save.Path() / write.leftBehind));

        script.Write("wait 60\npref Global_PlaySecs\n");
        ASSERT_TRUE(printed(2)) << game.Errors();
        EXPECT_EQ(game.Kill(), -1);
        EXPECT_EQ(game.Output(), "\"60\"\n\"120\"\n");

        TestLog log;
        const Runtime runtime({.log = log.Sink()});
        SaveFolder reopened(save.Path());
        EXPECT_EQ(reopened.Recovery(), SaveRecovery::NotNeeded);
        EXPECT_EQ(reopened.Load().at("Global_PlaySecs"), PrefValue("120"));
        EXPECT_FALSE(reopened.Load().contains("xGlobal_PlaySecs"));
        EXPECT_THAT(log.TakeErrors(), IsEmpty());
    }
}

/// The player edited the save in the SQL shell, which was killed after a commit: the game starts on the save as it
/// was, and says, in the player's language, that the changes were not applied and where they are kept.
TEST(KilledEditor, LeavesChangesThatTheGameKeepsAndTellsOf) {
    const std::pair<const char*, const char*> languages[] = {
        {"English",
         "Another program left changes beside your save. They were not applied; they are kept, with the "
         "save as it was, as {}."},
        {"Español",
         "Otro programa dejó cambios junto a tu partida. No se han aplicado; se guardan, con la partida tal "
         "como estaba, como {}."},
        {"Deutsch",
         "Ein anderes Programm hat Änderungen neben deinem Spielstand hinterlassen. Sie wurden nicht "
         "übernommen und liegen mit dem Spielstand, wie er war, als {}."},
    };
    for (const auto& [language, told] : languages) {
        SCOPED_TRACE(language);
        GameSurroundings surroundings;
        const playtest::Options options =
            surroundings.Prepare({.save = {{"Global_PlaySecs", "60"}, {"Localization_Language", language}}});
        const fs::path& folder = surroundings.saveFolder.Path();
        const TempFolder pipes;
        mkfifo((pipes.Path() / "never").c_str(), 0600);
        const fs::path done = pipes.Path() / "done";
        Process sqlite({"sqlite3", "-cmd", "PRAGMA journal_mode=WAL", "-cmd",
                        "UPDATE prefs SET value='999999' WHERE key='Global_PlaySecs'", "-cmd",
                        ".shell touch " + done.string(), "-cmd", ".read " + (pipes.Path() / "never").string(),
                        (folder / kSave).string()});
        ASSERT_TRUE(Eventually([&] { return fs::exists(done); }, 10ms)) << sqlite.Errors();
        EXPECT_EQ(sqlite.Kill(), -1);

        playtest::Driver game(options);
        game.Wait(1s);
        EXPECT_EQ(game.Show("HintArtWin.mTxtContent").text,
                  fmt::format(fmt::runtime(told), (folder / "prefs.sqlite.found-1").string()));
        EXPECT_TRUE(fs::is_regular_file(folder / "prefs.sqlite.found-1-wal"));
        EXPECT_EQ(PrefsFile::Read(folder / "prefs.sqlite.found-1")->at("Global_PlaySecs"), PrefValue("60"));
        game.Tap("HintArtWin.mBtnClose");
        game.Wait(61s);
        EXPECT_THAT(game.Windows(), Not(testing::Contains("HintWindow"))) << "told once";
        EXPECT_NE(OnDisk(folder).at("Global_PlaySecs"), PrefValue("999999"));
    }
}

/// A FIFO that another program left where a file of the game's own belongs is never opened: neither the start-up read
/// nor the first event waits on it, and it is set aside as it is.
TEST(KilledEditor, LeavesNoFifoThatTheGameWaitsOn) {
    for (const char* name : {"prefs.sqlite-journal", "prefs.sqlite-wal", "prefs.draft.sqlite", "events.jsonl"}) {
        SCOPED_TRACE(name);
        const TempFolder save, pipes;
        SaveFolder(save.Path()).Commit({{"Global_PlaySecs", "60"}});
        ASSERT_EQ(mkfifo((save.Path() / name).c_str(), 0600), 0);
        ScriptPipe script(pipes.Path() / "script");
        Process game({BuiltProgram("playtest"), "--save-dir", save.Path(), pipes.Path() / "script"});
        script.Write("wait 2\npref Global_PlaySecs\n");
        ASSERT_TRUE(Eventually([&] { return game.Output() == "\"60\"\n"; }, 10ms)) << game.Output() << game.Errors();
        script.End();
        EXPECT_EQ(game.Wait(), 0) << game.Errors();
        const bool withTheSave = std::string_view(name).starts_with("prefs.sqlite-");
        const std::string aside =
            withTheSave ? "prefs.sqlite.found-1" + std::string(name).substr(12) : std::string(name) + ".not-a-file-1";
        EXPECT_TRUE(fs::is_fifo(save.Path() / aside)) << aside;
        EXPECT_THAT(game.Errors(), HasSubstr("set aside"));
    }
}

/// Not even what an editor left beside the save, which only the game that holds the folder may remove.
TEST(SecondGame, SaysSoAndTouchesNothing) {
    const Game first;
    WriteFile(first.saveFolder.Path() / "prefs.sqlite-journal", "left by a killed editor");
    const auto files = [&] {
        std::map<fs::path, fs::file_time_type> written;
        for (const auto& file : fs::directory_iterator(first.saveFolder.Path())) written[file] = file.last_write_time();
        return written;
    };
    const auto before = files();
    Process second({BuiltProgram("playtest"), "--save-dir", first.saveFolder.Path(), "/dev/null"});
    EXPECT_EQ(second.Wait(), 2);
    EXPECT_THAT(second.Errors(), HasSubstr("another game is already running"));
    EXPECT_EQ(files(), before);
}

/// The player's game on a display of its own, once it plays: it has begun its event journal.
struct PlayerGame {
    PlayerGame() {
        if (!Eventually([&] { return fs::exists(save.Path() / "events.jsonl"); })) ADD_FAILURE() << game.Errors();
    }

    /// What the game saves as it quits, and only then.
    bool SavedAsItQuit() const { return OnDisk(save.Path()).contains("Global_LastTime"); }

    const TempFolder save;
    VirtualScreen screen;
    // SDL leaks in D-Bus, and so does the GL driver, which is unloaded too early for a suppression to name it.
    Process game{{"env", "LSAN_OPTIONS=detect_leaks=0", BuiltProgram("bedside"), "--save-dir", save.Path().string()},
                 screen.display};
};

/// A closed terminal, a quit key, a shutdown or ^C: each saves first, and the status says which ended the game.
TEST(Ending, EverySignalThatEndsTheGameSavesFirst) {
    const std::pair<int, int> endings[] = {{SIGHUP, 129}, {SIGQUIT, 131}, {SIGTERM, 0}, {SIGINT, 0}};
    for (const auto& [signal, status] : endings) {
        SCOPED_TRACE(strsignal(signal));
        PlayerGame player;
        ASSERT_FALSE(player.screen.display.empty()) << player.screen.server.Errors();
        EXPECT_FALSE(player.SavedAsItQuit());
        EXPECT_EQ(player.game.End(signal), status);
        EXPECT_TRUE(player.SavedAsItQuit());
        EXPECT_EQ(player.game.Errors(), "");
    }
}

TEST(Ending, TheDisplayGoingAwaySavesFirst) {
    PlayerGame player;
    ASSERT_FALSE(player.screen.display.empty()) << player.screen.server.Errors();
    EXPECT_EQ(player.screen.server.Kill(), -1);
    EXPECT_EQ(player.game.Wait(), 69);
    EXPECT_THAT(player.game.Errors(), HasSubstr("bedside: the display went away; what was played is saved\n"));
    EXPECT_TRUE(player.SavedAsItQuit());
}

/// Numbers other than `int` and `float` are saved as texts, and so are lists and names.
struct Nonsense {
    std::int64_t integer;
    double real;
    std::string text;
};

const Nonsense kNonsense[] = {
    {INT32_MAX, 3e38, "1.7E+308"},
    {INT32_MIN, -3e38, "-9223372036854775808"},
    {-1, -1, "NaN"},
    {INT32_MAX - 1, 1e-44, "9223372036854775807"},
    {INT64_MAX, HUGE_VAL, "Infinity"},
    {0, 0, "-5"},
    {1, 1e300, "0,1,1,-7,99999,2147483647,,x"},
    {77, 0.5, "../../Scene\xFF{0}{"},
    {6, 1, "2030-01-15__2147483647"},
    {2, -HUGE_VAL, ""},
};

struct OddSave : Trial {
    OddSave() {
        Game game({.modules = AllModules(), .fps = 10});
        hospital::MoveOnTo(game, 3);
        hospital::FillUp();
        for (SkinInfo* item : SkinLogic::Instance().RandomBox(4, 1, 1, 1, 1)) item->Wear();
        CoinMgr::Instance().AddDiamond(500);
        ExpectSolventUnderMonkey(game, 20s, NewSeed());
        const std::vector<std::string> unwritten = Veltrix::CfgPublicData::mCfgKeys();
        sound = Saved(game);
        keys.insert(unwritten.begin(), unwritten.end());
        for (const auto& [key, value] : sound) keys.insert(key);
    }

    /// Mostly of the kind that the key holds, or it would merely read as absent.
    PrefValue OddValue(const std::string& key, const Nonsense& nonsense) {
        const PrefValue kinds[] = {nonsense.integer, nonsense.real, nonsense.text};
        const auto known = sound.find(key);
        return known != sound.end() && Below(10) > 0 ? kinds[known->second.index()] : OneOf(kinds);
    }

    void ExpectPlays(const PrefMap& save) {
        Game game({.save = save, .modules = AllModules(), .fps = 10});
        ExpectSolventUnderMonkey(game, IsLong() ? 60s : 20s, NewSeed());
        ExpectPatientsPay(game);
        Tally("saves with odd values");
    }

    PrefMap sound;
    std::set<std::string> keys;
};

TEST_P(OddSave, StillStartsAndPlays) {
    PrefMap throughout = sound, hereAndThere = sound;
    for (const std::string& key : keys) {
        throughout[key] = OddValue(key, kNonsense[GetParam() % std::size(kNonsense)]);
        if (Below(5) == 0) hereAndThere[key] = OddValue(key, OneOf(kNonsense));
        if (Below(20) == 0) hereAndThere.erase(key);
    }
    ExpectPlays(throughout);
    ExpectPlays(hereAndThere);
}

TRIAL_SEEDS(OddSave, 5, 40);

TEST(ItemCounter, NeverHandsOutAnIdThatIsInUse) {
    for (const int counter : {0, -1, INT32_MAX}) {
        SCOPED_TRACE(counter);
        Game game({.save = {{"Global_MaxItemID", counter},
                            {"Global_SkinItemIDs", "1,2,4,5"},
                            {"Skin_4_SkinID", 1},
                            {"Skin_5_SkinID", 1}}});
        std::set<int> ids{1, 2, 4, 5};
        for (const SkinInfo* item : SkinLogic::Instance().RandomBox(6, 1, 0, 0, 0)) {
            EXPECT_GT(item->mItemID, 0);
            EXPECT_TRUE(ids.insert(item->mItemID).second) << item->mItemID;
        }
    }
}

}  // namespace
