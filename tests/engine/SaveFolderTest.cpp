#include <fstream>

#include <sqlite3.h>

#include "engine/prefs/SaveFolder.h"
#include "support/Fixture.h"

using namespace engine;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

struct SaveFolderTest : testing::Test {
    const PrefMap sample{{"int", std::int64_t{-3}}, {"real", 0.5}, {"text", std::string("12'; --")}};
    TempFolder folder;
    fs::path file = folder.Path() / "prefs.sqlite";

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
    Execute("INSERT INTO prefs VALUES('added', '7'), ('nothing', NULL)");

    Runtime runtime({.prefsStorage = [&] { return std::make_shared<SaveFolder>(folder.Path()); }});
    const Prefs& prefs = Prefs::Current();
    EXPECT_EQ(prefs.FindInt("int"), -3);
    EXPECT_EQ(prefs.FindFloat("real"), 0.5f);
    EXPECT_EQ(prefs.FindString("text"), "12'; --");
    EXPECT_EQ(prefs.FindString("added"), "7");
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
    for (const auto& damage : damages) {
        damage();
        const auto size = fs::file_size(file);
        SaveFolder save(folder.Path());
        EXPECT_EQ(save.Load(), sample);
        EXPECT_EQ(save.Recovery(), SaveRecovery::FromSpare);
        EXPECT_EQ(fs::file_size(fmt::format("{}.damaged-{}", file.string(), ++count)), size);
    }

    fs::resize_file(file, 0);
    fs::resize_file(folder.Path() / "prefs.spare.sqlite", 100);
    EXPECT_EQ(SaveFolder(folder.Path()).Recovery(), SaveRecovery::StartedAfresh);
}

TEST_F(SaveFolderTest, AFailedFlushIsLoggedAndTheNextOneCarriesIt) {
    TestLog log;
    {
        Runtime runtime(
            {.prefsStorage = [&] { return std::make_shared<SaveFolder>(folder.Path()); }, .log = log.Sink()});
        const fs::path away = folder.Path().string() + "-away";
        fs::rename(folder.Path(), away);
        Prefs::Current().SetInt("coins", 5);
        Prefs::Current().Flush();
        EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(HasSubstr("could not be saved")));

        fs::rename(away, folder.Path());
        Prefs::Current().Flush();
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
    EXPECT_EQ(fs::last_write_time(folder.Path()), written);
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
        fs::create_directories(played.Path() / name / "inside");
        EXPECT_THAT([&] { SaveFolder{played.Path()}; },
                    ThrowsMessage<std::runtime_error>(fmt::format(
                        "cannot use the save folder {}: {} is a folder, not a save", played.Path().string(), name)));
        EXPECT_TRUE(fs::exists(played.Path() / name / "inside"));
    }

    SaveFolder save(folder.Path());
    fs::remove(file);
    fs::create_directories(file / "inside");
    EXPECT_THAT([&] { save.Commit(sample); }, ThrowsMessage<SaveError>("prefs.sqlite is a folder, not a save"));
    EXPECT_TRUE(fs::exists(file / "inside"));
}

TEST_F(SaveFolderTest, ARunThatCannotOpenItsSaveLeavesRoomForTheNext) {
    std::optional<SaveFolder> first(folder.Path());
    first->Commit(sample);
    const auto open = [&] { return std::make_shared<SaveFolder>(folder.Path()); };
    using testing::ThrowsMessage;
    EXPECT_THAT([&] { Runtime{{.prefsStorage = open}}; },
                ThrowsMessage<std::runtime_error>(HasSubstr("another game is already running")));
    first.reset();
    const Runtime next({.prefsStorage = open});
    EXPECT_EQ(Prefs::Current().FindInt("int"), -3);
}
