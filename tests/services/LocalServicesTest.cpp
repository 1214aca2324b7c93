/*
 * Checks the journal of events and the local services that answer for ads and analytics. The
 * journal tests hand a Journal a held folder, append events and read the files back through
 * JournalReader, with the folder swapped, emptied or littered in between. The service tests build
 * an Outside, reach a service through Use, and let time pass with Frame or Wait before they look
 * at what the callbacks collected. Those waits pin down when an answer may come as well as what it
 * is, so their lengths and order are part of the checks.
 */
#include <thread>

#include <sys/stat.h>

#include "services/AdNetwork.h"
#include "services/AppAnalytics.h"
#include "services/Components.h"
#include "services/local/Journal.h"
#include "support/Files.h"
#include "support/JournalReader.h"
#include "support/Sandbox.h"

using namespace services;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Copies the shipped content and registers the service components before Build, whose text names
// one of those components. The tests pass its address as the first argument when they add
// listeners.
struct Outside : Sandbox, engine::Tracked {
    explicit Outside(std::string_view fields = {}) {
        content.CopyShipped();
        RegisterServiceComponents(*components);
        // The doubled braces are fmt's escapes for literal ones: "ads: fill" becomes
        // "LocalServices: {ads: fill}", and no fields give "LocalServices: {}".
        Build(fmt::format("LocalServices: {{{}}}", fields));
    }
};

TEST(Journal, WritesValidJsonWhateverItIsGiven) {
    const engine::TempFolder folder;
    Journal(std::make_shared<engine::HeldFolder>(folder.Path()))
        .Append("app", "a\"b\\c\n", {{"é", 0.5}, {"nan", std::nan("")}});
    EXPECT_THAT(JournalReader(folder.Path()).TakeLines(),
                ElementsAre(R"({"service": "app", "event": "a\"b\\c\u000a", "params": {"é": 0.5, "nan": null}})"));
}

TEST(Journal, StaysWithinItsLimitAcrossRunsAndKeepsTheNewest) {
    const engine::TempFolder folder;
    for (int run = 0; run < 20; ++run) {
        // A new Journal on the same folder stands for the next run, so the limit of 200 bytes has
        // to count what earlier runs left behind. The sizes are checked after each run, not just
        // at the end.
        Journal journal(std::make_shared<engine::HeldFolder>(folder.Path()), 200);
        for (const char* event : {"x", "y"}) journal.Append("game", event + std::to_string(run));
        for (const auto& file : std::filesystem::directory_iterator(folder.Path())) EXPECT_LE(file.file_size(), 200u);
    }
    EXPECT_EQ(JournalReader(folder.Path()).TakeEvents().back(), "game y19");
}

/// Nothing that stands at its names is opened, waited on or followed: it is set aside, and the journal goes on.
TEST(Journal, SetsAsideWhatIsNoFileOfItsOwn) {
    namespace fs = std::filesystem;
    const engine::TempFolder elsewhere;
    WriteFile(elsewhere.Path() / "kept", "another program's");
    // Each maker puts one kind of oddity at the path it is given. The link leads out of the
    // folder, so that a write through it would show in the file elsewhere.
    const std::pair<const char*, std::function<void(const fs::path&)>> oddities[] = {
        {"a FIFO", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
        {"a folder", [](const fs::path& at) { fs::create_directories(at / "inside"); }},
        {"a link", [&](const fs::path& at) { fs::create_symlink(elsewhere.Path() / "kept", at); }},
    };
    for (const char* name : {"events.jsonl", "events.old.jsonl"}) {
        for (const auto& [kind, make] : oddities) {
            SCOPED_TRACE(fmt::format("{} as {}", kind, name));
            Sandbox sandbox;
            const fs::path& folder = sandbox.saveFolder.Path();
            make(folder / name);
            // Unlike status, symlink_status does not follow a link, so a link is recorded as a
            // link and not as the file behind it.
            const auto type = fs::symlink_status(folder / name).type();
            // With just 120 bytes, three events are enough to bring events.old.jsonl into use too,
            // which the checks need when the oddity stands at that name.
            Journal journal(std::make_shared<engine::HeldFolder>(folder), 120);
            for (int event = 0; event < 3; ++event) journal.Append("game", "e" + std::to_string(event));
            // The same type under the new name shows that the oddity itself was moved, not
            // replaced by a file.
            EXPECT_EQ(fs::symlink_status(folder / (std::string(name) + ".not-a-file-1")).type(), type);
            EXPECT_THAT(JournalReader(folder).TakeEvents(), testing::Contains("game e2"));
            EXPECT_EQ(ReadFile(elsewhere.Path() / "kept"), "another program's");
            EXPECT_EQ(sandbox.log.Count("Cannot write"), 0);
        }
    }
}

/// Written into the folder that the game holds, even when the path leads to another by then.
TEST(Journal, NeverWritesIntoAFolderThatIsPutInPlaceOfItsOwn) {
    namespace fs = std::filesystem;
    const engine::TempFolder parent;
    const fs::path folder = parent.Path() / "bedside", held = parent.Path() / "bedside-alice";
    fs::create_directory(folder);
    // The folder has to be held before the rename below: from then on the path leads to the new
    // folder and the handle to the old one.
    Journal journal(std::make_shared<engine::HeldFolder>(folder), 120);
    journal.Append("game", "before");
    fs::rename(folder, held);
    fs::create_directory(folder);
    WriteFile(folder / "events.jsonl", "{}\n");
    // Five events in 120 bytes make the journal start a new file on the way, so moving the full
    // one aside is tested against the swapped path as well.
    for (int event = 0; event < 5; ++event) journal.Append("game", "after");
    EXPECT_EQ(ReadFile(folder / "events.jsonl"), "{}\n");
    EXPECT_FALSE(fs::exists(folder / "events.old.jsonl"));
    EXPECT_THAT(JournalReader(held).TakeEvents(), testing::Contains("game after"));
}

/// The save folder deleted and made again, and taken anew by the save: the journal goes on there, and never into the
/// folder that is gone.
TEST(Journal, FollowsTheFolderThatTheSaveTakesAnew) {
    namespace fs = std::filesystem;
    Sandbox sandbox;
    const fs::path folder = sandbox.saveFolder.Path() / "bedside";
    fs::create_directory(folder);
    auto held = std::make_shared<const engine::HeldFolder>(folder);
    // The journal gets a function here and not a folder. The lambda captures by reference, so
    // assigning to held changes what the journal is given from then on.
    Journal journal([&] { return held; });
    journal.Append("game", "before");
    fs::remove_all(folder);
    fs::create_directory(folder);
    // The path exists again, but held still refers to the deleted folder, so this event is lost.
    // It must not turn up in the new folder, which is why the list below starts at after0.
    journal.Append("game", "between");
    held = std::make_shared<const engine::HeldFolder>(folder);
    for (int event = 0; event < 5; ++event) journal.Append("game", "after" + std::to_string(event));
    JournalReader reader(folder);
    EXPECT_THAT(reader.TakeEvents(),
                ElementsAre("game after0", "game after1", "game after2", "game after3", "game after4"));
    EXPECT_EQ(sandbox.log.Count("Cannot write"), 0);

    // Without a folder the event is dropped. The reader hands out what came since its last call,
    // so an empty answer means that nothing was added.
    held = nullptr;
    journal.Append("game", "unkept");
    EXPECT_THAT(reader.TakeEvents(), IsEmpty());
}

TEST(Journal, WarnsOnceWhenItCannotBeWritten) {
    Sandbox sandbox;
    const std::filesystem::path gone = sandbox.saveFolder.Path() / "gone";
    std::filesystem::create_directory(gone);
    // The folder must exist when it is taken and be gone when the events come, so the removal
    // stands between the two.
    Journal journal(std::make_shared<engine::HeldFolder>(gone));
    std::filesystem::remove(gone);
    journal.Append("game", "a");
    journal.Append("game", "b");
    EXPECT_EQ(sandbox.log.Count("Cannot write"), 1);
}

TEST(LocalServices, AnUnknownSettingNamesTheChoicesAndTheDefaultHolds) {
    Outside outside("ads: plenty");
    EXPECT_THAT(outside.log.TakeErrors(),
                ElementsAre("Test.yaml:1: 'plenty' is not one of fill, no-fill, fail-to-show; the default is used"));
}

TEST(LocalServices, TheAnalyticsCheckEndsOnAWorkerThread) {
    Outside outside;
    std::optional<std::thread::id> thread;
    Use<AppAnalytics>().CheckAvailability([&](Availability) { thread = std::this_thread::get_id(); });
    EXPECT_FALSE(thread);
    // One frame has to be enough for the answer to arrive, while the call itself must return
    // without having given it.
    outside.Frame();
    ASSERT_TRUE(thread);
    // An empty optional would differ from this thread's id too, so the ASSERT_TRUE above has to
    // come first.
    EXPECT_NE(thread, std::this_thread::get_id());
}

TEST(LocalServices, AdsAnswerLaterAsTheirSupplySays) {
    // What one load and one show must report, in order. With no-fill the load fails first, and
    // showing the ad that never came then gives "Not ready".
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"ads: fill", {"loaded", "displayed", "paid", "reward", "hidden"}},
        {"ads: no-fill", {"No fill", "Not ready"}},
        {"ads: fail-to-show", {"loaded", "Display failed"}},
    };
    for (const auto& [setting, expected] : cases) {
        Outside outside(setting);
        std::vector<std::string> heard;
        // The returned listener copies the pointer what, since that parameter is gone once note
        // returns; heard is still captured by reference.
        const auto note = [&](const char* what) { return [&, what] { heard.push_back(what); }; };
        const auto noteError = [&](const AdError& error) { heard.push_back(error.message); };
        auto& ads = Use<AdNetwork>();
        auto& on = ads.On(AdFormat::Rewarded);
        on.loaded.Add(&outside, note("loaded"));
        on.displayed.Add(&outside, note("displayed"));
        on.revenuePaid.Add(&outside, note("paid"));
        on.rewardEarned.Add(&outside, note("reward"));
        on.hidden.Add(&outside, note("hidden"));
        on.loadFailed.Add(&outside, noteError);
        on.displayFailed.Add(&outside, noteError);

        ads.Load(AdFormat::Rewarded, "video");
        // The load must answer between 0.9 and 1.1 seconds after the call.
        outside.Wait(0.9s);
        EXPECT_THAT(heard, IsEmpty());
        outside.Wait(0.2s);
        ads.Show(AdFormat::Rewarded, "video");
        // Still just the answer to the load: Show reports nothing before it returns, whether it
        // will succeed or fail.
        EXPECT_EQ(heard.size(), 1u);
        // Showing uses the ad up at once, so a second show needs another load.
        EXPECT_FALSE(ads.IsReady(AdFormat::Rewarded, "video"));
        outside.Wait(6s);
        EXPECT_EQ(heard, expected) << setting;
    }
}

/// A card whose template lacks the card is named by its file, once however often an ad is shown, and the ad fails to
/// show.
TEST(LocalServices, ACardWithoutItsViewIsNamedByItsFileAndTheAdIsNotShown) {
    Outside outside;
    // Written after the scene was built, so the template must be read later than that for the
    // broken card to count.
    outside.content.Write("Services/AdCard.yaml", "name: Card");
    std::vector<std::string> heard;
    auto& ads = Use<AdNetwork>();
    ads.On(AdFormat::Rewarded).displayFailed.Add(&outside, [&](const AdError& error) {
        heard.push_back(error.message);
    });
    // Two full rounds, each with its own load, tell an error logged once for the file from a
    // failure reported once for each show.
    for (int show = 0; show < 2; ++show) {
        ads.Load(AdFormat::Rewarded, "video");
        outside.Wait(1.1s);
        ads.Show(AdFormat::Rewarded, "video");
        outside.Wait(1s);
    }
    EXPECT_THAT(outside.log.TakeErrors(), ElementsAre("Services/AdCard.yaml has no AdCard"));
    EXPECT_THAT(heard, ElementsAre("Display failed", "Display failed"));
}

}  // namespace
