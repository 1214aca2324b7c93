/*
 * Runs SaveFolder against real files in temporary folders: what it stores, how it recovers, and
 * what it refuses. The tests commit a sample, then change the folder behind its back with raw
 * SQLite calls or file operations, and open it again to see what is loaded, set aside or reported.
 * A folder admits one SaveFolder at a time, so most tests commit through a temporary that is gone
 * by the end of its statement. Where prefs or logging take part, a Runtime has to be alive.
 */
#include <fstream>

#include <sqlite3.h>
#include <sys/stat.h>

#include "engine/prefs/PrefsFile.h"
#include "engine/prefs/SaveFolder.h"
#include "support/Files.h"
#include "support/Fixture.h"

using namespace engine;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

struct SaveFolderTest : testing::Test {
    // One value of each kind; the text holds a quote and a comment mark, which would break SQL put
    // together by pasting values in.
    const PrefMap sample{{"int", std::int64_t{-3}}, {"real", 0.5}, {"text", std::string("12'; --")}};
    TempFolder folder;
    // Initialized from folder, so it has to stay declared after it.
    fs::path file = folder.Path() / "prefs.sqlite";

    // Goes through a connection of its own, past SaveFolder, and closes it again so that no handle
    // stays on the file. SQLite creates the file if there is none.
    void Execute(const char* sql) const {
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
    }
};

}  // namespace

TEST_F(SaveFolderTest, ValuesKeepTheirKindInThePlainTable) {
    SaveFolder(folder.Path()).Commit(sample);
    // Rows written by hand: one with a number stored as text, and one without a value, which must
    // not keep the rest from loading.
    Execute("INSERT INTO prefs VALUES('added', '7'), ('nothing', NULL)");

    Runtime runtime({.prefsStorage = [&] { return std::make_shared<SaveFolder>(folder.Path()); }});
    const Prefs& prefs = Prefs::Current();
    EXPECT_EQ(prefs.FindInt("int"), -3);
    EXPECT_EQ(prefs.FindFloat("real"), 0.5f);
    EXPECT_EQ(prefs.FindString("text"), "12'; --");
    EXPECT_EQ(prefs.FindString("added"), "7");
    // Text is not converted on reading, even when it looks like a number.
    EXPECT_EQ(prefs.FindInt("added"), std::nullopt);
    EXPECT_EQ(prefs.Recovery(), SaveRecovery::NotNeeded);
}

TEST_F(SaveFolderTest, ADamagedFileIsSetAsideAndPlayGoesOnFromTheSpare) {
    SaveFolder(folder.Path()).Commit(sample);
    const std::function<void()> damages[] = {
        [&] { fs::resize_file(file, 0); },
        [&] { fs::resize_file(file, fs::file_size(file) / 2); },
        [&] { std::ofstream(file) << "These words are no database at all, and never were."; },
        [&] { Execute("DROP TABLE prefs"); },
    };
    int count = 0;
    // Each round damages the file that the round before left behind, so opening must also have put
    // a working save back. Dropping the table, for one, succeeds only if the table is there again.
    for (const auto& damage : damages) {
        damage();
        // Measured before the save is opened, because opening moves the damaged file to another
        // name. Equal sizes then show that it was not cut or refilled on the way.
        const auto size = fs::file_size(file);
        SaveFolder save(folder.Path());
        EXPECT_EQ(save.Load(), sample);
        EXPECT_EQ(save.Recovery(), SaveRecovery::FromSpare);
        EXPECT_EQ(fs::file_size(fmt::format("{}.damaged-{}", file.string(), ++count)), size);
    }

    // With save and spare both spoilt nothing is left to recover from, and the start still goes
    // through.
    fs::resize_file(file, 0);
    fs::resize_file(folder.Path() / "prefs.spare.sqlite", 100);
    EXPECT_EQ(SaveFolder(folder.Path()).Recovery(), SaveRecovery::StartedAfresh);
}

TEST_F(SaveFolderTest, AFailedFlushIsLoggedAndTheNextOneCarriesIt) {
    // Outlives the runtime that writes to its sink.
    TestLog log;
    {
        Runtime runtime(
            {.prefsStorage = [&] { return std::make_shared<SaveFolder>(folder.Path()); }, .log = log.Sink()});
        const fs::path away = folder.Path().string() + "-away";
        // Moving the whole folder away makes the flush fail while the runtime goes on.
        fs::rename(folder.Path(), away);
        Prefs::Current().SetInt("coins", 5);
        Prefs::Current().Flush();
        EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(HasSubstr("could not be saved")));

        fs::rename(away, folder.Path());
        // Nothing was set since the failure, so the 5 can reach the disk only if the failed flush
        // kept it as still to be written.
        Prefs::Current().Flush();
        // Never flushed: the load below finds 5, so ending the runtime does not write by itself.
        Prefs::Current().SetInt("coins", 6);
    }
    EXPECT_EQ(SaveFolder(folder.Path()).Load(), (PrefMap{{"coins", std::int64_t{5}}}));
}

TEST_F(SaveFolderTest, ASecondGameAndAnUnusableFolderAreRefused) {
    SaveFolder first(folder.Path());
    first.Commit(sample);
    const auto written = fs::last_write_time(folder.Path());
    using testing::ThrowsMessage;
    EXPECT_THAT([&] { SaveFolder{folder.Path()}; }, ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    // An unchanged time on the folder shows that the refused start created, renamed and removed
    // nothing in it.
    EXPECT_EQ(fs::last_write_time(folder.Path()), written);
    // A path below a regular file can never become a folder.
    EXPECT_THAT([&] { SaveFolder{file / "below"}; }, ThrowsMessage<std::runtime_error>(HasSubstr("cannot use")));
}

/// Neither SQLite nor a rename says so: the save, or its spare, that has become a folder is named.
TEST_F(SaveFolderTest, AFolderInPlaceOfASaveIsCalledSo) {
    using testing::ThrowsMessage;
    for (const char* name : {"prefs.sqlite", "prefs.spare.sqlite"}) {
        SCOPED_TRACE(name);
        const TempFolder played;
        SaveFolder(played.Path()).Commit(sample);
        fs::remove(played.Path() / name);
        // The folder is given content so that its survival can be checked after the refusal.
        fs::create_directories(played.Path() / name / "inside");
        EXPECT_THAT([&] { SaveFolder{played.Path()}; },
                    ThrowsMessage<std::runtime_error>(fmt::format(
                        "cannot use the save folder {}: {} is a folder, not a save", played.Path().string(), name)));
        EXPECT_TRUE(fs::exists(played.Path() / name / "inside"));
    }

    // The same fault while the game is running: it comes out of Commit as a SaveError, without the
    // words about the folder that a refused start carries.
    SaveFolder save(folder.Path());
    fs::remove(file);
    fs::create_directories(file / "inside");
    EXPECT_THAT([&] { save.Commit(sample); }, ThrowsMessage<SaveError>("prefs.sqlite is a folder, not a save"));
    EXPECT_TRUE(fs::exists(file / "inside"));
}

TEST_F(SaveFolderTest, ARunThatCannotOpenItsSaveLeavesRoomForTheNext) {
    // Held in an optional so that the folder can be released halfway through the test.
    std::optional<SaveFolder> first(folder.Path());
    first->Commit(sample);
    const auto open = [&] { return std::make_shared<SaveFolder>(folder.Path()); };
    using testing::ThrowsMessage;
    EXPECT_THAT([&] { Runtime{{.prefsStorage = open}}; },
                ThrowsMessage<std::runtime_error>(HasSubstr("another game is already running")));
    first.reset();
    // The runtime that threw must have left nothing behind that stops another from being made in
    // the same process.
    const Runtime next({.prefsStorage = open});
    EXPECT_EQ(Prefs::Current().FindInt("int"), -3);
}

namespace {

/// Something that is no file of the game's own, as another program or a player may leave it at a name.
struct Oddity {
    const char* kind;
    std::function<void(const fs::path&)> make;
};

// Each would do harm if it were simply opened: reading a FIFO waits for a writer, and /dev/zero
// never ends. The folder is not empty, so a plain remove cannot clear it.
const Oddity kOddities[] = {
    {"a FIFO", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
    {"a folder", [](const fs::path& at) { fs::create_directories(at / "inside"); }},
    {"a link", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }},
    {"a link that leads nowhere", [](const fs::path& at) { fs::create_symlink("/nowhere/prefs.sqlite", at); }},
};

}  // namespace

/// Nothing at those names is opened, followed or applied: each is set aside under a name that says what it is, and the
/// start goes on, from the spare when the save itself was in the way.
TEST_F(SaveFolderTest, ALeftoverOfAnyKindIsSetAsideAndNeverRefusesTheStart) {
    // SQLite finds a journal or log by adding its suffix to the database's name. The names set
    // aside keep that pairing: prefs.sqlite.found-1 goes with prefs.sqlite.found-1-wal.
    const std::pair<const char*, const char*> names[] = {
        {"prefs.sqlite-journal", "prefs.sqlite.found-1-journal"},
        {"prefs.sqlite-wal", "prefs.sqlite.found-1-wal"},
        {"prefs.sqlite-shm", "prefs.sqlite.found-1-shm"},
        {"prefs.draft.sqlite", "prefs.draft.sqlite.not-a-file-1"},
    };
    for (const auto& [name, aside] : names) {
        for (const Oddity& oddity : kOddities) {
            SCOPED_TRACE(fmt::format("{} as {}", oddity.kind, name));
            const TempFolder played;
            SaveFolder(played.Path()).Commit(sample);
            const std::string save = ReadFile(played.Path() / "prefs.sqlite");
            oddity.make(played.Path() / name);
            // The status of the entry itself, not of what a link points to; it is compared with
            // the entry set aside, so a link must have been moved as a link.
            const auto kind = fs::symlink_status(played.Path() / name).type();

            SaveFolder reopened(played.Path());
            EXPECT_EQ(reopened.Load(), sample);
            EXPECT_EQ(reopened.Recovery(), SaveRecovery::NotNeeded);
            EXPECT_EQ(fs::symlink_status(played.Path() / aside).type(), kind);
            // Files that belong to the save are set aside with a copy of it; a draft stands alone.
            if (std::string_view(aside).find("found") != std::string_view::npos) {
                EXPECT_EQ(ReadFile(played.Path() / "prefs.sqlite.found-1"), save);
            }
            // Asked without following links, because a link that leads nowhere would otherwise
            // count as gone.
            EXPECT_FALSE(fs::exists(fs::symlink_status(played.Path() / name)));
            // The folder must also take a new commit once the name is free.
            reopened.Commit({});
        }
    }

    SaveFolder(folder.Path()).Commit(sample);
    fs::remove(file);
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    SaveFolder fromSpare(folder.Path());
    EXPECT_EQ(fromSpare.Load(), sample);
    EXPECT_EQ(fromSpare.Recovery(), SaveRecovery::FromSpare);
    EXPECT_TRUE(fs::is_fifo(folder.Path() / "prefs.sqlite.not-a-file-1"));
}

/// Another database's log of changes, put beside the save before the start, is not applied, and both are kept as
/// they were found.
TEST_F(SaveFolderTest, AnotherDatabasesLogOfChangesIsKeptAsFoundAndNotApplied) {
    SaveFolder(folder.Path()).Commit(sample);
    const TempFolder other;
    sqlite3* database = nullptr;
    sqlite3_open((other.Path() / "other.sqlite").c_str(), &database);
    // The last connection to close normally moves the log into the database and deletes it. This
    // setting keeps the log on disk to be copied.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    EXPECT_EQ(sqlite3_exec(database,
                           "PRAGMA journal_mode=WAL; CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
                           "INSERT INTO prefs VALUES('Global_Diamond', 999999)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(database);
    const std::string save = ReadFile(file), log = ReadFile(other.Path() / "other.sqlite-wal");
    ASSERT_FALSE(log.empty());
    fs::copy_file(other.Path() / "other.sqlite-wal", folder.Path() / "prefs.sqlite-wal");
    fs::copy_file(other.Path() / "other.sqlite-shm", folder.Path() / "prefs.sqlite-shm");

    TestLog told;
    // Made before the save is opened, so that what opening reports reaches this log.
    const Runtime runtime({.log = told.Sink()});
    SaveFolder reopened(folder.Path());
    EXPECT_EQ(reopened.Load(), sample);
    EXPECT_EQ(ReadFile(folder.Path() / "prefs.sqlite.found-1"), save);
    EXPECT_EQ(ReadFile(folder.Path() / "prefs.sqlite.found-1-wal"), log);
    EXPECT_THAT(told.Lines(), testing::Contains(HasSubstr("set aside unapplied, with a copy of it, as " +
                                                          (folder.Path() / "prefs.sqlite.found-1").string())));
}

/// What the SQL shell leaves beside a database while it still has it open: a log of changes after a commit, or a
/// journal in the middle of a write that spilt onto the file.
std::map<std::string, std::string> LeftOpen(const char* mode) {
    const TempFolder other;
    const fs::path file = other.Path() / "other.sqlite";
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    // A cache of one page cannot hold 200 rows of 500 characters, so SQLite writes to the file
    // before the transaction ends. In a rollback mode the journal is then needed to undo that.
    const std::string sql = fmt::format(
        "PRAGMA journal_mode={}; PRAGMA cache_size=1; CREATE TABLE prefs(key TEXT PRIMARY KEY, value); BEGIN;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION SELECT i+1 FROM n WHERE i<200) "
        "INSERT INTO prefs SELECT 'k'||i, printf('%.*c',500,'y') FROM n;",
        mode);
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    if (std::string_view(mode) == "WAL") {
        EXPECT_EQ(sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    std::map<std::string, std::string> left;
    // Read before the connection closes, since closing would roll back or checkpoint and remove
    // these files.
    for (const char* suffix : {"-journal", "-wal"}) {
        if (fs::exists(file.string() + suffix)) left[suffix] = ReadFile(file.string() + suffix);
    }
    sqlite3_close(database);
    return left;
}

/// Only a leftover that would have changed the save had SQLite opened it is worth the player's notice; a spent or torn
/// one is set aside in silence.
TEST_F(SaveFolderTest, ALeftoverThatWouldHaveChangedTheSaveIsKeptAndTold) {
    const auto log = LeftOpen("WAL").at("-wal"), journal = LeftOpen("DELETE").at("-journal");
    // The sizes of the log's header, one frame header and one page. A shorter log would not hold
    // the byte changed below.
    ASSERT_GT(log.size(), 32 + 24 + 4096u);
    std::string torn = log, zeroed = journal;
    // Checksums in the log run on from frame to frame, so one changed bit spoils this frame and
    // those behind it.
    torn[32 + 24 + 100] ^= 1;  // in the first frame, so no commit after it counts
    // SQLite takes a journal with a zeroed header as finished and does not roll it back.
    std::fill_n(zeroed.begin(), 28, '\0');
    const struct {
        const char* name;
        std::map<std::string, std::string> left;
        bool told;
    } leftovers[] = {
        {"a committed log of changes", {{"-wal", log}, {"-shm", std::string(32768, '\0')}}, true},
        {"a journal to roll back", {{"-journal", journal}}, true},
        {"an empty log of changes", {{"-wal", ""}}, false},
        {"a log of changes with only its header", {{"-wal", log.substr(0, 32)}}, false},
        {"a log of changes torn before its first commit", {{"-wal", torn}}, false},
        {"an empty journal", {{"-journal", ""}}, false},
        {"a journal whose header was cleared", {{"-journal", zeroed}}, false},
        {"an index alone", {{"-shm", std::string(32768, '\0')}}, false},
    };
    for (const auto& leftover : leftovers) {
        SCOPED_TRACE(leftover.name);
        const TempFolder played;
        SaveFolder(played.Path()).Commit(sample);
        for (const auto& [suffix, bytes] : leftover.left) WriteFile(played.Path() / ("prefs.sqlite" + suffix), bytes);

        SaveFolder reopened(played.Path());
        EXPECT_EQ(reopened.Load(), sample);
        // An empty path means that there is nothing to tell the player. The files are kept in
        // either case, byte for byte, as the loop below checks.
        EXPECT_EQ(reopened.KeptUnapplied(), leftover.told ? played.Path() / "prefs.sqlite.found-1" : fs::path());
        for (const auto& [suffix, bytes] : leftover.left) {
            EXPECT_EQ(ReadFile(played.Path() / ("prefs.sqlite.found-1" + suffix)), bytes);
        }
    }
}

/// A save kept elsewhere is never replaced by a file of the folder's own: the start is refused, and says where the
/// link leads.
TEST_F(SaveFolderTest, ASaveOrSpareThatIsALinkRefusesTheStartAndSaysWhereItLeads) {
    using testing::ThrowsMessage;
    const TempFolder synced;
    SaveFolder(synced.Path()).Commit(sample);
    // One target exists and one does not, since the message gives different advice for each.
    const std::pair<fs::path, const char*> links[] = {
        {synced.Path() / "prefs.sqlite",
         "; the save is kept in the folder itself, so put the file there in place of "
         "the link"},
        {"/media/usb/prefs.sqlite", ", which leads nowhere; is its drive there?"},
    };
    for (const char* name : {"prefs.sqlite", "prefs.spare.sqlite"}) {
        for (const auto& [target, told] : links) {
            SCOPED_TRACE(fmt::format("{} to {}", name, target.string()));
            const TempFolder played;
            SaveFolder(played.Path()).Commit(sample);
            fs::remove(played.Path() / name);
            fs::create_symlink(target, played.Path() / name);
            const std::string bytes = ReadFile(synced.Path() / "prefs.sqlite");
            EXPECT_THAT([&] { SaveFolder{played.Path()}; }, ThrowsMessage<std::runtime_error>(fmt::format(
                                                                "cannot use the save folder {}: {} is a link to {}{}",
                                                                played.Path().string(), name, target.string(), told)));
            // Neither the link nor the file behind it may be touched by the refused start.
            EXPECT_EQ(fs::read_symlink(played.Path() / name), target);
            EXPECT_EQ(ReadFile(synced.Path() / "prefs.sqlite"), bytes);
        }
    }
}

/// A save found damaged then costs minutes of play, not an evening.
TEST_F(SaveFolderTest, TheSpareKeepsUpWithinTenMinutesOfPlay) {
    // The clock is passed in, so ten minutes need no waiting. It is captured by reference, and
    // moving now moves the time that the save sees.
    double now = 0;
    SaveFolder save(folder.Path(), [&] { return now; });
    const fs::path spare = folder.Path() / "prefs.spare.sqlite";
    const auto at = [&](double seconds, std::int64_t coins) {
        now = seconds;
        save.Commit({{"coins", coins}});
        return PrefsFile::Read(spare).value();
    };
    // The spare is renewed once 600 seconds have passed since its last renewal, not at every
    // commit. It is due at 600 but not at 599; at 1100 only 500 have passed, so it keeps 3, and at
    // 1200 it takes 5.
    EXPECT_EQ(at(1, 1), PrefMap());
    EXPECT_EQ(at(599, 2), PrefMap());
    EXPECT_EQ(at(600, 3), (PrefMap{{"coins", std::int64_t{3}}}));
    EXPECT_EQ(at(1100, 4), (PrefMap{{"coins", std::int64_t{3}}}));
    EXPECT_EQ(at(1200, 5), (PrefMap{{"coins", std::int64_t{5}}}));
}

/// A save of an older game has no stamp: it is the game's own once read at the start, and only then.
TEST_F(SaveFolderTest, ASaveWithoutAStampIsTheGamesOwnOnceReadAtTheStart) {
    Execute("CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES('coins', 5)");
    // Kept from before the first open, to be put back later as a file without a stamp.
    const std::string older = ReadFile(file);
    SaveFolder save(folder.Path());
    EXPECT_EQ(save.Load(), (PrefMap{{"coins", std::int64_t{5}}}));
    save.Commit({{"coins", std::int64_t{6}}});
    EXPECT_EQ(PrefsFile::Read(file), (PrefMap{{"coins", std::int64_t{6}}}));

    // The same content that was accepted at the start is now refused, because it turned up while
    // the game was running. The commit must throw and leave that file as it is.
    WriteFile(file, older);
    EXPECT_THAT(
        [&] {
            save.Commit({{"coins", std::int64_t{7}}});
        },
        testing::ThrowsMessage<SaveError>(
            fmt::format("the save folder {} now holds another save", folder.Path().string())));
    EXPECT_EQ(ReadFile(file), older);
}
