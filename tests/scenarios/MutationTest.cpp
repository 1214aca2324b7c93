#include <numeric>
#include <regex>
#include <set>

#include "damage/Damage.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Strings.h"
#include "engine/locale/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "framework/Send.h"
#include "playtest/Autoplayer.h"
#include "playtest/Monkey.h"
#include "scenarios/Trial.h"
#include "support/Files.h"
#include "support/Paths.h"
#include "world/Hospital.h"
#include "world/view/Factory.h"
#include "world/view/GameViewMgr.h"
#include "world/view/ProducerBlock.h"

using namespace engine;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

/// The shipped files with that ending, in a folder of the content or anywhere in it.
std::vector<std::string> ShippedFiles(std::string_view ending, const fs::path& folder = {}) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(ShippedContent() / folder)) {
        if (entry.path().extension() == ending) files.push_back(entry.path().lexically_relative(ShippedContent()));
    }
    std::ranges::sort(files);
    return files;
}

bool IsTranslation(const fs::path& file) {
    return *file.begin() == "Locale";
}

/// Why the file does not load as what its ending says, or nothing when it does.
/// What loading one file said: the error that refused it, or else what it passed over and logged.
struct Loading {
    std::optional<std::string> refusal;
    std::vector<std::string> passedOver;

    /// The refusal, or else the first fault passed over.
    std::optional<std::string> FirstError() const {
        if (refusal || passedOver.empty()) return refusal;
        return passedOver.front();
    }
};

Loading Load(const fs::path& content, const fs::path& file) {
    TestLog log;
    const Runtime runtime({.contentFolder = content, .components = app::Components(), .log = log.Sink()});
    const std::string path = fs::path(file).replace_extension();
    Loading loading;
    try {
        if (IsTranslation(file)) Localization::Current();
        if (file.extension() == ".yaml" && !IsTranslation(file)) Resources::Load<Template>(path);
        if (file.extension() == ".clip") Resources::Load<AnimationClip>(path);
        if (file.extension() == ".svg") Resources::Load<Sprite>(path);
    } catch (const ContentError& error) {
        loading.refusal = error.what();
    }
    loading.passedOver = log.TakeErrors();
    return loading;
}

/// The slips of an editor, and worse.
struct MutatedContent : Trial {
    MutatedContent() { content.CopyShipped(); }

    /// A slip of a hand half of the time, and damage otherwise; a sprite's own kinds of damage. No text deletes the
    /// file, which only a table is here: what becomes of any file deleted is the census's to count.
    std::optional<std::string> Mutated(const std::string& file, std::string text) {
        Damage damage(random);
        if (file.ends_with(".svg")) return damage.OfSprite(std::move(text));
        if (Below(2) == 0) return damage.Once(std::move(text));
        const bool isTable = file.ends_with(".tsv");
        Damage::Slip slip = damage.ByHand(std::move(text), isTable);
        return slip.text || isTable ? std::move(slip.text) : std::string();
    }
    std::string WithOddNumber(std::string text) { return Damage(random).WithOddNumber(std::move(text)); }

    void Mutate(const std::string& file) {
        const std::optional<std::string> text = Mutated(file, ReadFile(ShippedContent() / file));
        text ? content.Write(file, *text) : content.Remove(file);
    }
    void Restore(const std::string& file) { content.Write(file, ReadFile(ShippedContent() / file)); }

    /// The game may complain, but a bad file costs only itself: the game starts, every error names what was lost, and
    /// the world loads and plays unless its own template, or what that stands on, is at fault where it stands, or the
    /// world table's row of it was mutated.
    /// A world that does not load is named, unless its row of the world table is mutated, or the start is refused by a
    /// mutated file, as one that names a project folder the content lacks refuses it, on the splash.
    void PlayAndDraw(const PrefMap& save, int world, bool worldRowMutated = false,
                     const std::set<std::string>& mutatedFiles = {}) {
        GameSurroundings surroundings;
        playtest::Options options = surroundings.Prepare({.save = save, .modules = AllModules(), .fps = 10});
        options.run.contentFolder = content.Path();
        options.run.screen = {180, 320};
        bool started = false, hadWorld = false;
        try {
            playtest::Driver driver(options);
            driver.Wait(0.5s);
            started = true;
            hadWorld = HasWorld();
            for (int bout = 0; bout < 3; ++bout) {
                playtest::Monkey::PlayFor(driver, 15s, NewSeed());
                driver.Shot(surroundings.saveFolder.Path() / "shot.png");
            }
        } catch (const ContentError& error) {
            surroundings.log.Sink()(LogLevel::Error, error.what());
        }
        const std::vector<std::string> errors = surroundings.log.TakeErrors();
        const auto namesTheWorld = [&, files = WorldTemplates(world)](const std::string& error) {
            return std::ranges::any_of(files, [&](const std::string& file) {
                return error.starts_with(file + ":") || error.starts_with(file + " ");
            });
        };
        const auto refusedByAMutatedFile = [&](std::string_view error) {
            constexpr std::string_view kRefused = "The game cannot start: ";
            if (!error.starts_with(kRefused)) return false;
            error.remove_prefix(kRefused.size());
            return mutatedFiles.contains(std::string(Split(error, ":")[0]));
        };
        EXPECT_TRUE(hadWorld || worldRowMutated ||
                    (started && (std::ranges::any_of(errors, namesTheWorld) ||
                                 std::ranges::any_of(errors, refusedByAMutatedFile))))
            << (started ? "the world did not load:\n" : "the game did not start:\n")
            << fmt::format("{}", fmt::join(errors, "\n"));
        // What follows a start that failed, and said why, is its consequence.
        for (auto error = errors.begin(); error != errors.end(); ++error) {
            EXPECT_TRUE(NamesAFile(*error)) << *error << "\nafter:\n"
                                            << fmt::format("{}", fmt::join(errors.begin(), error, "\n"));
            if (error->starts_with("The game cannot start: ")) break;
        }
        Tally("games on mutated content");
    }

    static bool HasWorld() {
        return K417Hospital::GameViewMgr::IsEnabled() && K417Hospital::GameViewMgr::Instance().mCurFacView;
    }

    /// The template of the world in which the save stands.
    static std::string WorldTemplate(int world) {
        return fmt::format("Hospital/Factory/World-{}.yaml", char('A' + world - 1));
    }

    /// The world table is as shipped up to the world's row, and no later row takes that row's key.
    bool KeepsTheWorldsRow(int world) const {
        const std::string file = "Hospital/Refdata/Factory.tsv";
        const std::string shipped = ReadFile(ShippedContent() / file);
        const std::string mutated = ReadFile(content.Path() / file);
        const std::size_t row = shipped.find(fmt::format("\tWorld-{}\t", char('A' + world - 1)));
        const std::size_t start = shipped.rfind('\n', row) + 1, end = shipped.find('\n', row) + 1;
        if (!mutated.starts_with(shipped.substr(0, end))) return false;
        const std::string key = "\n" + shipped.substr(start, shipped.find('\t', start) - start) + "\t";
        return mutated.find(key, end - 1) == std::string::npos;
    }

    /// The scene, which holds the world's slot; the world's template, and the templates that its root stands on, as
    /// "Hospital/Props/Site.yaml".
    std::vector<std::string> WorldTemplates(int world) const {
        std::vector<std::string> files{"Scene.yaml", WorldTemplate(world)};
        static const std::regex kBase(R"((^|\n)include: *([\w./-]+))");
        std::smatch base;
        while (files.size() < 8 && fs::is_regular_file(content.Path() / files.back())) {
            const std::string text = ReadFile(content.Path() / files.back());
            if (!std::regex_search(text, base, kBase)) break;
            files.push_back(base[2].str() + ".yaml");
        }
        return files;
    }

    /// A file by its name, or a resource by its path, such as "Hospital/Factory/World-A" for a template; or a table,
    /// as its own messages do ("表\"RefMission\"：第3行", "tipnew : 键:3 , 行:6"). An object's path, such as
    /// "GameLaunch/World4/World-D(Clone)", names none.
    bool NamesAFile(const std::string& line) const {
        // A table's message of a name that is no member is followed by one that names the row; a second of a scene's
        // singletons is named by its class as it is put away; the pool names the path that it was asked for.
        for (const std::string_view named : {"字段名", "MVSingletonComponent this", "has instance destory typename:",
                                             "ObjectPool failed to load the template "}) {
            if (line.starts_with(named)) return true;
        }
        // What fails in play, and is caught where the engine calls it, is named by the component that failed, which
        // names no file itself.
        constexpr std::string_view kCaught = "Exception in ";
        if (line.starts_with(kCaught)) return NamesAFile(line.substr(kCaught.size()));
        const std::string lower = ToLower(line);
        for (const std::string& table : ShippedFiles(".tsv")) {
            const std::string name = ToLower(fs::path(table).stem().string());
            const bool isTables = lower.find("表") != std::string::npos || lower.find("键") != std::string::npos;
            if (isTables && lower.find(name) != std::string::npos) return true;
        }
        // A file that was deleted is named as it was shipped.
        const auto isFile = [&](const fs::path& named) {
            return fs::is_regular_file(content.Path() / named) || fs::is_regular_file(ShippedContent() / named);
        };
        static const std::regex kPath(R"([\w./-]+)");
        for (auto match = std::sregex_iterator(line.begin(), line.end(), kPath); match != std::sregex_iterator();
             ++match) {
            const fs::path named = match->str();
            if (named.has_extension() && isFile(named)) return true;
            if (match->str().find('/') == std::string::npos) continue;
            for (const char* ending : {".yaml", ".svg", ".clip", ".tsv"}) {
                if (isFile(match->str() + ending)) return true;
            }
        }
        return false;
    }

    TestContent content;
};

/// The error may lie in a file that is included with the mutated values, so any file of the content will do.
TEST_P(MutatedContent, LoadsOrNamesAFileAndThenPlays) {
    const int world = GetParam() % 5 + 1;
    const PrefMap save = BusyWorld(world);
    std::vector<std::pair<std::string, std::string>> survivors;
    for (const auto& [ending, share] : {std::pair{".yaml", 6}, {".clip", 1}, {".svg", 1}}) {
        const auto files = ShippedFiles(ending);
        for (int round = 0; round < share * (IsLong() ? 20 : 8); ++round) {
            const std::string& file = OneOf(files);
            Mutate(file);
            const Loading loading = Load(content.Path(), file);
            const auto namesAFile = [&](std::string_view error) {
                constexpr std::string_view kCaught = "Exception in ";
                if (error.starts_with(kCaught) && error.find(": ") != std::string_view::npos)
                    error.remove_prefix(error.find(": ") + 2);
                std::string_view named = Split(error, ":")[0];
                if (named.ends_with(" cannot be drawn"))
                    named.remove_suffix(std::string_view(" cannot be drawn").size());
                EXPECT_TRUE(fs::is_regular_file(content.Path() / named)) << file << ": " << error;
            };
            std::ranges::for_each(loading.passedOver, namesAFile);
            if (loading.refusal) {
                namesAFile(*loading.refusal);
            } else {
                survivors.emplace_back(file, ReadFile(content.Path() / file));
            }
            Restore(file);
            Tally("mutated templates, clips and sprites");
        }
    }
    // What many templates share costs only what it describes, so it is played with as mutated even where it cannot be
    // loaded alone: a kit file, a clip, a translation and the constants.
    for (const auto& files : {ShippedFiles(".yaml", "Kit"), ShippedFiles(".clip"), ShippedFiles(".yaml", "Locale"),
                              std::vector<std::string>{"Constants.yaml"}}) {
        const std::string& file = OneOf(files);
        Mutate(file);
        const Loading loading = Load(content.Path(), file);
        for (const std::string& error : loading.passedOver) {
            EXPECT_TRUE(NamesAFile(error)) << file << ": " << error;
        }
        if (loading.refusal) {
            EXPECT_TRUE(NamesAFile(*loading.refusal)) << file << ": " << *loading.refusal;
        }
        survivors.emplace_back(file, ReadFile(content.Path() / file));
        Tally("mutated shared files");
    }
    std::string mutated;
    std::set<std::string> files;
    for (const auto& [file, text] : survivors) {
        content.Write(file, text);
        mutated += " " + file;
        files.insert(file);
    }
    SCOPED_TRACE("mutated:" + mutated);
    PlayAndDraw(save, world, false, files);
}

TEST_P(MutatedContent, TablesStillPlay) {
    const int world = GetParam() % 5 + 1;
    const PrefMap save = BusyWorld(world);
    for (const std::string& file : ShippedFiles(".tsv")) {
        Mutate(file);
        for (int more = Below(6); more > 0 && fs::exists(content.Path() / file); --more)
            content.Write(file, WithOddNumber(ReadFile(content.Path() / file)));
        Tally("mutated tables");
    }
    PlayAndDraw(save, world, !KeepsTheWorldsRow(world));
}

TRIAL_SEEDS(MutatedContent, 2, 30);

/// One slip of a hand in one content file, any of them, played in a built save of every world for a minute, moved on
/// through the windows, and played a minute more by the autoplayer. It counts the slips that fail a world, those of
/// them that leave the file readable, and those of them that no error ties to a file. It fails nothing: it measures.
/// BEDSIDE_SLIPS says how many slips, which come in chunks that scripts/soak or GoogleTest's shards share among cores;
/// docs/playtest.md gives the commands.
struct SlipCensus : MutatedContent {
    static constexpr int kChunk = 25;

    static std::vector<int> Chunks() {
        const char* slips = std::getenv("BEDSIDE_SLIPS");
        std::vector<int> chunks(slips ? (std::max(0, std::atoi(slips)) + kChunk - 1) / kChunk : 0);
        // From the soak's first seed, as the trials go, so that another soak makes other slips.
        std::iota(chunks.begin(), chunks.end(), IsLong() ? std::atoi(std::getenv("BEDSIDE_SOAK")) : 0);
        return chunks;
    }

    static void Count(std::string_view figure) { fmt::print("tally\t{}\t1\n", figure); }

    static const PrefMap& BuiltSave(int world) {
        static std::map<int, PrefMap> saves;
        if (!saves.contains(world)) saves[world] = BusyWorld(world);
        return saves[world];
    }

    /// What befell the world: nothing, when it earned, moved on and earned again.
    struct Played {
        std::optional<std::string> failure;
        std::vector<std::string> errors;
    };

    Played Play(int world) {
        GameSurroundings surroundings;
        playtest::Options options = surroundings.Prepare({.save = BuiltSave(world), .fps = 10});
        options.run.contentFolder = content.Path();
        options.run.screen = {180, 320};
        Played played;
        try {
            playtest::Driver driver(options);
            driver.Wait(0.5s);
            played.failure = Failure(driver, world);
        } catch (const std::exception& error) {
            played.failure = fmt::format("the game did not start: {}", error.what());
        }
        played.errors = surroundings.log.TakeErrors();
        return played;
    }

    static std::optional<std::string> Failure(playtest::Driver& driver, int world) {
        if (!HasWorld()) return "it shows no world";
        const auto earns = [&](const auto& play) {
            const hospital::Till till;
            play();
            return till.rung;
        };
        if (!earns([&] { driver.Wait(60s); })) return "it earned nothing in a minute";
        hospital::CompleteWorld();
        hospital::SetCoins(1e20);
        try {
            driver.Tap("ZumMainArtWin.btnNext");
            driver.Wait(1s);
            driver.Tap("ZumEnterNewFactoryArtWin.btnEnter");
            driver.Wait(1s);
        } catch (const std::exception& error) {
            return fmt::format("it could not move on: {}", error.what());
        }
        if (hospital::Worlds().mCurFacID() == world || !HasWorld()) return "it did not move on";
        if (!earns([&] { playtest::Autoplayer::PlayFor(driver, 60s); })) return "the next earned nothing in a minute";
        return std::nullopt;
    }
};

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(SlipCensus);

TEST_P(SlipCensus, Slips) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(ShippedContent())) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(ShippedContent()));
    }
    std::ranges::sort(files);
    for (int slip = 0; slip < kChunk; ++slip) {
        const std::string& file = OneOf(files);
        const bool isTable = file.ends_with(".tsv");
        const Damage::Slip made = Damage(random).ByHand(ReadFile(ShippedContent() / file), isTable);
        made.text ? content.Write(file, *made.text) : content.Remove(file);
        const bool readable = made.text && !made.text->empty() && (isTable || !Load(content.Path(), file).refusal);

        std::vector<std::string> failures, errors;
        for (int world = 1; world <= 5; ++world) {
            Played played = Play(world);
            if (!played.failure) continue;
            failures.push_back(fmt::format("World {}: {}", world, *played.failure));
            std::ranges::move(played.errors, std::back_inserter(errors));
            // A start that is refused says why on the splash.
            constexpr std::string_view kRefused = "the game did not start: ";
            if (played.failure->starts_with(kRefused)) errors.push_back(played.failure->substr(kRefused.size()));
        }
        Count("slips");
        if (!failures.empty()) {
            Count("slips that fail a world");
            if (readable) Count("slips that fail a world and leave the file readable");
            const bool named = std::ranges::any_of(errors, [&](const std::string& error) { return NamesAFile(error); });
            if (!named) Count("slips that fail a world and name no file");
            fmt::print("failed\t{}\t{}\t{}\t{}\t{}\n", file, made.kind, readable ? "readable" : "unreadable",
                       named ? "named" : "unnamed", fmt::join(failures, "; "));
        }
        Restore(file);
    }
}

INSTANTIATE_TEST_SUITE_P(Trials, SlipCensus, testing::ValuesIn(SlipCensus::Chunks()),
                         testing::PrintToStringParamName());

TEST(FaultyContent, EveryTableIsNamedWhenARowIsWrong) {
    GameSetup setup{.modules = AllModules()};
    for (const std::string& file : ShippedFiles(".tsv")) {
        setup.files.emplace_back(file, ReadFile(ShippedContent() / file) + "\nhalf a row\n");
    }
    Game game(setup);
    // The designers' own words, and a line that names the file.
    EXPECT_EQ(game.log.TakeErrors().size(), 2 * setup.files.size());
    for (const auto& [file, text] : setup.files) EXPECT_EQ(game.log.Count(file), 1) << file;
}

/// A coin that cannot be read or drawn, or a button that would abort the SVG library or take seconds to draw, is blank,
/// and the world that shows it loads and earns.
TEST(FaultyContent, ASpriteThatCannotBeDrawnCostsOnlyItsOwnPicture) {
    const std::string coin = "Hospital/RefTextures/coin.svg", button = "Kit/Sprites/button.svg";
    std::string utf16 = "\xFF\xFE";
    for (const char c : ReadFile(ShippedContent() / coin)) utf16 += {c, '\0'};
    std::string kernel;
    for (int cell = 0; cell < 25 * 25; ++cell) kernel += " 1";
    // A comment pads the shipped button to a size in bytes.
    const auto padded = [&](std::size_t bytes) {
        std::string text = ReadFile(ShippedContent() / button) + "<!--";
        return text + std::string(bytes - text.size() - 3, '.') + "-->";
    };
    const auto undrawn = [](std::string_view fault) { return fmt::format(" cannot be drawn: {}", fault); };
    // Each with what the log says after the file's name; nothing for one that draws.
    const std::vector<std::tuple<std::vector<std::pair<std::string, std::string>>, std::string, std::string>> cases = {
        {{{coin, "\n"}}, coin, undrawn("it is not well-formed XML at line 2: Start tag expected, '<' not found")},
        {{{coin, "\x89PNG\r\n\x1A\n\x01\x02"}},
         coin,
         undrawn("it is not well-formed XML at line 1: Start tag expected, '<' not found")},
        {{{coin, R"(<svg xmlns="http://www.w3.org/2000/svg" width="1000000" height="64"/>)"}},
         coin,
         undrawn("the <svg> element needs a width and a height, each from 1 to 4096")},
        {{{coin, utf16}}, coin, undrawn("it is UTF-16, and a sprite is UTF-8")},
        {{{button, fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="56" height="64"><filter id="f">)svg"
                               R"svg(<feConvolveMatrix order="25" kernelMatrix="{}"/></filter>)svg"
                               R"svg(<rect width="56" height="64" filter="url(#f)"/></svg>)svg",
                               kernel)}},
         button,
         undrawn("it holds a <filter>, which a sprite may not")},
        {{{coin, R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96">)svg"
                 R"svg(<rect width="96" height="96" fill="u\72l(data:image/svg+xml;base64,PHN2Zz4=)"/></svg>)svg"}},
         coin,
         undrawn(R"svg(its fill is "u\72l(data:image/svg+xml;base64,PHN2Zz4=...", which is not a colour)svg")},
        {{{button,
           R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="56" height="64"><g transform="scale(100000)">)svg"
           R"svg(<g transform="scale(1500)"><path d="M0 0L1 1L2 0" stroke="#000" stroke-width="1"/></g></g></svg>)svg"}},
         button,
         undrawn("its <path> is drawn with a pen wider than the picture's diagonal, which a sprite may not")},
        {{{button, padded(100'001)}}, button, ""},
        {{{button, padded(256 * 1024)}}, button, ""},
        {{{button, padded(256 * 1024 + 1)}}, button, ": it is larger than 256 KB"},
        {{{button, ""}, {button + "/inside.svg", "<svg/>"}}, button, " cannot be read: it is a folder"},
    };
    for (const auto& [files, file, error] : cases) {
        Game game({.files = files});
        if (error.empty()) {
            EXPECT_THAT(game.log.TakeErrors(), testing::IsEmpty()) << file;
        } else {
            EXPECT_THAT(game.log.TakeErrors(), testing::ElementsAre(file + error));
        }
        ASSERT_TRUE(game.IsPlayable()) << error;
        for (const char* target : {"ProducerBlock", "ZumBlockLockArtView.mUnlockedBtn", "Producer"}) {
            game.Tap(target);
            game.Wait(0.5s);
        }
        game.Wait(40s);
        EXPECT_NE(game.Text("CoinArtWin.mTxtCoin"), "0") << error;
        game.Shot(game.saveFolder.Path() / "shot.png");
    }
}

/// The world table with World-B's template named World-Z, which is not there.
std::pair<std::string, std::string> WorldBWithoutItsTemplate() {
    const std::string table = "Hospital/Refdata/Factory.tsv";
    std::string text = ReadFile(ShippedContent() / table);
    const std::size_t row = text.find("\tWorld-B\tA,B,C");
    if (row != std::string::npos) text.replace(row, 8, "\tWorld-Z");
    return {table, text};
}

/// The move-on says so by the row and the file, and the player plays on where they are, also after a restart.
TEST(FaultyContent, ANextWorldThatCannotBeBuiltKeepsThePlayerWhereTheyAre) {
    Game game({.files = {WorldBWithoutItsTemplate()}});
    for (int round = 0; round < 2; ++round) {
        hospital::MoveOn();
        game.Frame();
        EXPECT_EQ(hospital::Worlds().mCurFacID(), 1);
        ASSERT_TRUE(K417Hospital::GameViewMgr::Instance().mCurFacView);
        EXPECT_EQ(K417Hospital::GameViewMgr::Instance().mCurFacView->mFacInfo().mRefFactoryID(), 1);
        game.Open("EnterNewFactoryWindow");
        game.Wait(0.5s);
        EXPECT_EQ(game.Text("ZumEnterNewFactoryArtWin.txtHint"),
                  "The next hospital cannot open: there is no Hospital/Factory/World-Z.yaml");
        game.Reopen(1s);
    }
    EXPECT_THAT(game.log.TakeErrors(),
                testing::IsSupersetOf({"Hospital/Refdata/Factory.tsv:4: World-B cannot be moved on to, since there is "
                                       "no Hospital/Factory/World-Z.yaml; the player stays in World-A"}));
}

/// A save that already stands in such a world is told on the splash, as a start that fails is.
TEST(FaultyContent, ASaveInAWorldThatCannotBeBuiltSaysSoOnTheSplash) {
    PrefMap save;
    {
        Game shipped;
        hospital::MoveOnTo(shipped, 2);
        save = Saved(shipped);
    }
    Game game({.save = save, .files = {WorldBWithoutItsTemplate()}});
    const std::string why =
        "Hospital/Refdata/Factory.tsv:4: World-B, in which the save stands, cannot be shown, since "
        "there is no Hospital/Factory/World-Z.yaml";
    EXPECT_THAT(game.log.TakeErrors(), testing::Contains(why));
    EXPECT_TRUE(game.IsOpen("LoadingWindow"));
    EXPECT_EQ(game.Text("LoadingArtWin.mTxtReason"), why);
}

/// The world loads and plays with `file` as `text`, whose fault is told once, as `told` starts; what the loss leaves
/// behind works without it, such as the coin bar with its number, and is told once too, however many objects meet it.
void ExpectToPlayWith(int world, const std::string& file, const std::string& text, std::string_view told) {
    Game game({.save = BusyWorld(world), .files = {{file, text}}});
    ASSERT_TRUE(K417Hospital::GameViewMgr::Instance().mCurFacView) << file << ", world " << world;
    ExpectPatientsPay(game);
    game.Tap("ProducerBlock");
    game.Wait(1s);
    EXPECT_NE(game.Text("CoinArtWin.mTxtCoin"), "<no text>") << file << ", world " << world;
    const std::vector<std::string> errors = game.log.TakeErrors();
    EXPECT_EQ(std::ranges::count_if(errors, [&](const auto& error) { return error.starts_with(told); }), 1)
        << file << ", world " << world;
    EXPECT_THAT(errors, testing::Not(testing::Contains(testing::StartsWith("Exception in "))))
        << file << ", world " << world;
    std::set<std::string> places;
    for (const std::string& error : errors) {
        EXPECT_TRUE(places.insert(error.substr(0, error.find(": "))).second)
            << file << ", world " << world << ": " << error;
    }
}

/// What nearly everything shares is at fault: the icon that nearly every window, panel and world includes is
/// misspelt, or the constants that every template may use cannot be read. Each world loads and plays.
TEST(FaultyContent, EveryWorldPlaysWithAFaultInWhatItShares) {
    // The icon that the interface includes most, and the constants that every template may use, which cannot be read.
    const std::tuple<std::string, std::string, std::string, std::string> cases[] = {
        {"Kit/Icon.yaml", "color: $tint", "colour: $tint", "Kit/Icon.yaml:4: "},
        {"Constants.yaml", "ink: 2B3A55", "ink: [2B3A55", "Constants.yaml:"},
    };
    for (const auto& [file, shipped, mutated, told] : cases) {
        std::string text = ReadFile(ShippedContent() / file);
        ASSERT_NE(text.find(shipped), std::string::npos) << file;
        text.replace(text.find(shipped), shipped.size(), mutated);
        for (int world = 1; world <= 5; ++world) ExpectToPlayWith(world, file, text, told);
    }
}

/// Without the scene's distance or angle, the camera takes the game's own, rather than one in the ground or level with
/// it, from which taps reach no department or the wrong one, and the first world is never finished.
TEST(FaultyContent, ACameraWithoutItsDistanceOrAngleStillSeesTheWorldFromAbove) {
    for (const std::string line : {"      mCameraDis: 30\n", "      mCameraEuler: [48, -22, 0]\n"}) {
        std::string scene = ReadFile(ShippedContent() / "Scene.yaml");
        ASSERT_NE(scene.find(line), std::string::npos) << line;
        scene.erase(scene.find(line), line.size());
        Game game({.files = {{"Scene.yaml", scene}}});
        EXPECT_NO_THROW(EXPECT_EQ(playtest::Autoplayer::PlayToNextWorld(game).world, 2)) << line;
    }
}

/// What turns a tap into one on the world needs nothing given, so a scene without it still plays, and names itself.
TEST(FaultyContent, ASceneWithoutWhatTakesTapsOnTheWorldStillPlays) {
    const std::string line = "  - {name: UserDrag, UserDrag: {}}\n";
    std::string scene = ReadFile(ShippedContent() / "Scene.yaml");
    ASSERT_NE(scene.find(line), std::string::npos);
    scene.erase(scene.find(line), line.size());
    Game game({.files = {{"Scene.yaml", scene}}});
    EXPECT_NO_THROW(EXPECT_EQ(playtest::Autoplayer::PlayToNextWorld(game).world, 2));
    EXPECT_THAT(game.log.TakeErrors(),
                testing::ElementsAre("Scene.yaml has no UserDrag to take taps on the world; one is added"));
}

/// A staff chair that has only its seat is sat on, and the staff face where it stands.
TEST(FaultyContent, AChairWithoutItsOtherPartsIsSatOn) {
    const std::string chair = "Hospital/Props/StaffChair.yaml";
    std::string text = ReadFile(ShippedContent() / chair);
    text.erase(text.find("  - {name: Front"));
    Game game({.files = {{chair, text}}});
    ExpectPatientsPay(game);
    game.Wait(60s);
    EXPECT_THAT(game.log.TakeErrors(), testing::IsEmpty());
}

/// A world in which nobody can be served plays on, and says why, once, by its file, in the log and on screen.
TEST(FaultyContent, AWorldThatCannotServePatientsSaysSoOnce) {
    const struct {
        std::string file, shipped, mutated;
        int world;
        std::string why;
    } cases[] = {
        {"Hospital/Props/Counter.yaml", "\nCounter:", "\nCountr:", 1, "it has no Counter"},
        {"Hospital/Factory/World-A.yaml", "walkSize: [5.6, 13.2]", "walkSize: [0, 13.2]", 1,
         "it has a walkable floor of no area"},
        {"Hospital/Agent/Cashier.yaml", "\nCashier:", "\nCashir:", 1, "it has no staff: Hospital/Agent/Cashier"},
        {"Hospital/Agent/Customer.yaml", "\nCustomer:", "\nCustomr:", 1, "it has no patients: Hospital/Agent/Customer"},
        {"Hospital/Producer/LockedProducer.yaml", "\nProducer:", "\nProducr:", 1,
         "no station can be opened: Hospital/Producer/LockedProducer"},
        // A wall that runs on across the room.
        {"Hospital/Factory/World-C.yaml", "{from: -4.92, to: -3.85}", "{from: -4.92, tox: -3.85}", 3,
         "nobody can walk from Scenery/Counters/Counter/QueueHead to Departments/Pharmacy/Slots/Slot1"},
    };
    for (const auto& [file, shipped, mutated, world, why] : cases) {
        std::string text = ReadFile(ShippedContent() / file);
        ASSERT_NE(text.find(shipped), std::string::npos) << file;
        text.replace(text.find(shipped), shipped.size(), mutated);
        Game game({.files = {{file, text}}});
        hospital::MoveOnTo(game, world);
        game.Wait(30s);
        Veltrix::Send::SendMsg(Veltrix::SendType::FactoryChange);
        game.Wait(1s);
        const std::string told = fmt::format("{}: no patient can be served in GameLaunch/World{}/{}(Clone), since {}",
                                             MutatedContent::WorldTemplate(world), world,
                                             MutatedContent::WorldTemplate(world).substr(17, 7), why);
        const std::vector<std::string> errors = game.log.TakeErrors();
        EXPECT_EQ(
            std::ranges::count_if(
                errors, [](const auto& error) { return error.find("no patient can be served") != std::string::npos; }),
            1)
            << mutated << fmt::format("{}", fmt::join(errors, "\n"));
        EXPECT_THAT(errors, testing::Contains(testing::StartsWith(told))) << mutated;
        ASSERT_TRUE(game.IsOpen("HintWindow")) << mutated;
        // What cannot be built is its own file's fault; the rest the world's.
        const std::string atFault =
            why.find(": Hospital/") != std::string::npos ? file : MutatedContent::WorldTemplate(world);
        EXPECT_EQ(game.Text("HintArtWin.mTxtContent"),
                  fmt::format("Nobody can be served here, since {} is at fault.", atFault))
            << mutated;
        game.Shot(game.saveFolder.Path() / "shot.png");
    }

    // Without the station type that every world starts with in the station table, or without any.
    const std::string stations = "Hospital/Refdata/Producer.tsv";
    std::string withoutTheFirst = ReadFile(ShippedContent() / stations);
    const std::size_t first = withoutTheFirst.find("\nA\t") + 1;
    withoutTheFirst.erase(first, withoutTheFirst.find("\nB\t") + 1 - first);
    for (const std::string& table :
         {withoutTheFirst, std::string("Stations\nProducerType\tName\tProducerTemplate\n")}) {
        Game game({.files = {{stations, table}}});
        EXPECT_THAT(game.log.TakeErrors(),
                    testing::Contains("Hospital/Factory/World-A.yaml: no patient can be served in "
                                      "GameLaunch/World1/World-A(Clone), since it has no department of type A, its "
                                      "first, since " +
                                      stations + " lacks it"));
        EXPECT_EQ(game.Text("HintArtWin.mTxtContent"),
                  "Nobody can be served here, since " + stations + " is at fault.");
    }
    // Where a later department is open, it serves.
    Game game({.save = BusyWorld(1), .files = {{stations, withoutTheFirst}}});
    EXPECT_THAT(game.log.TakeErrors(), testing::Not(testing::Contains(HasSubstr("no patient can be served"))));
    ExpectPatientsPay(game);
}

/// A window that cannot open says so to the player each time they press for it, and in the log once, by its file.
TEST(FaultyContent, AMoveOnThatCannotOpenSaysSoOnScreen) {
    const std::string window = "Hospital/UI/Win_EnterNewFactoryWindow.yaml";
    const std::pair<std::string, std::string> files[] = {{window, "{}"}, {"Kit/Dialog.yaml", ""}};
    for (const auto& file : files) {
        Game game({.files = {file}});
        game.log.TakeErrors();
        for (int press = 0; press < 2; ++press) {
            game.Tap("ZumMainArtWin.btnNext");
            game.Wait(0.5s);
            EXPECT_FALSE(game.IsOpen("EnterNewFactoryWindow")) << file.first;
            ASSERT_TRUE(game.IsOpen("MsgTipWindow")) << file.first;
            EXPECT_EQ(game.Text("MsgTipArtWin.txtTitle"), "This cannot open, since " + window + " is at fault.");
            game.Wait(3s);
        }
        const std::vector<std::string> errors = game.log.TakeErrors();
        EXPECT_EQ(std::ranges::count(errors, "open window fail window is null EnterNewFactoryWindow: " + window), 1)
            << file.first;
        game.Shot(game.saveFolder.Path() / "shot.png");
    }
}

/// A slip of layout that leaves a button off the screen or under another part of its window, a department under
/// another's sign, or a sign's button on no canvas or off the interface's layer is told once, by the files that made
/// what cannot be reached, and what is in the way or the canvas it stands on, and the player hears of it.
TEST(FaultyContent, WhatNoTapCanReachIsNamedByTheFilesThatMadeIt) {
    const auto edited = [](const std::string& file, const std::string& was, const std::string& is) {
        return std::pair(file, std::regex_replace(ReadFile(ShippedContent() / file), std::regex(was), is));
    };
    const std::string sign = "Hospital/World/Sign.yaml";
    const std::string toastOfSign = "A part of this hospital cannot be tapped, since " + sign + " is at fault.";
    const struct {
        int world;
        std::pair<std::string, std::string> file;
        std::string window;  ///< Opened and looked at, or else the world is played.
        std::string told, toast;
    } cases[] = {
        {1, edited("Kit/HudButton.yaml", "width: 132", "width: 400"), "",
         "Interface/Normal/Win_MainWindow/Menu/Upgrades lies off the screen, to the right, so it cannot be pressed; "
         "made by Hospital/UI/Win_MainWindow.yaml, Kit/HudButton.yaml and Kit/ButtonFace.yaml",
         "A button here cannot be pressed, since Hospital/UI/Win_MainWindow.yaml is at fault."},
        {1, edited("Kit/Popup.yaml", "margin: \\[24, 30, 24, 126\\]", "margin: [24, 30, 24, abc]"), "PurchaseWindow",
         "Interface/Modal/Win_PurchaseWindow/Card/Header/Close is covered by "
         "Interface/Modal/Win_PurchaseWindow/Card/Body/Sections/AllProfit/Buy, so it cannot be pressed; made by "
         "Hospital/UI/Win_PurchaseWindow.yaml, Hospital/UI/StorePopup.yaml, Kit/TallPopup.yaml, Kit/Popup.yaml and "
         "Kit/CloseButton.yaml, and what covers it by",
         "A button here cannot be pressed, since Hospital/UI/Win_PurchaseWindow.yaml is at fault."},
        {3, edited(sign, "scale: .*\n", ""), "", "cannot be tapped, since", toastOfSign},
        {1, edited(sign, "layer: .*\n", ""), "",
         "Ward/LevelPanel/Bubble/Card/Upgrade is on layer 7, which is not the interface's, so a tap on it taps the "
         "world below too",
         toastOfSign},
        {1, edited(sign, "Canvas: .*\n", ""), "",
         "Ward/LevelPanel/Bubble/Card/Upgrade stands on no canvas, so it is neither shown nor pressed", toastOfSign},
    };
    for (const auto& [world, file, window, told, toast] : cases) {
        Game game({.save = BusyWorld(world), .files = {file}, .screen = {180, 320}});
        if (!window.empty()) game.Open(window);
        hospital::SetCoins(1e20);
        // Else played as a player would, tapping each department that it can and closing its panel again.
        std::vector<std::string> errors;
        const auto isTold = [&] {
            return std::ranges::any_of(errors, [&](const auto& e) { return e.find(told) != e.npos; });
        };
        for (int round = 0; round < 600 && !isTold(); ++round) {
            if (window.empty()) {
                playtest::Autoplayer::PlayFor(game, 0.5s);
            } else {
                game.Wait(0.5s);
            }
            std::ranges::move(game.log.TakeErrors(), std::back_inserter(errors));
        }
        EXPECT_TRUE(isTold()) << file.first << " tells " << told;
        ASSERT_TRUE(game.IsOpen("MsgTipWindow")) << file.first;
        EXPECT_EQ(game.Text("MsgTipArtWin.txtTitle"), toast) << file.first;
        game.Wait(3s);
        EXPECT_THAT(game.log.TakeErrors(), testing::IsEmpty()) << file.first << ": told once";
    }
}

/// Ten lines that stand for ten thousand million items.
std::string Doubling(std::string_view first, std::string_view opening, std::string_view closing) {
    std::string list = fmt::format("[&a0 {}", first);
    for (int level = 1; level <= 10; ++level) {
        const std::vector<std::string> ten(10, fmt::format("*a{}", level - 1));
        list += fmt::format(",\n &a{} {}{}{}", level, opening, fmt::join(ten, ", "), closing);
    }
    return list + "]";
}

/// Too big to build is refused; too big for its use is named, and the field's default is used.
TEST(FaultyContent, WhatIsTooBigIsRefusedOrPassedOverByName) {
    const std::pair<std::string, std::string> cases[] = {
        {"Repeat.yaml", "Model: {shapes: [{box: 1, repeat: [100000, 100000, 100000]}]}"},
        {"Detail.yaml", "Model: {shapes: [{ellipsoid: 1, detail: 2000000000}]}"},
        {"Size.yaml", "Model: {shapes: [{box: 3e38}]}"},
        {"Particles.yaml", "ParticleEmitter: {count: 2000000000}"},
        {"Floor.yaml", "NavSurface: {size: [99999, 99999]}"},
        {"Deep.yaml", "children: " + std::string(100'000, '[')},
        {"Aliases.yaml", "children: " + Doubling("{name: Leaf}", "{children: [", "]}")},
        {"Itself.yaml", "children: [{include: Itself}]"},
        {"Wide.svg", R"(<svg width="3e38" height="1"/>)"},
        {"Instant.clip", "{length: 0, loop: true, tracks: {.: {x: [0, 1]}}}"},
    };
    TestContent content;
    for (const auto& [file, text] : cases) {
        content.Write(file, text);
        EXPECT_THAT(Load(content.Path(), file).FirstError().value_or("it loaded"),
                    testing::AnyOf(testing::StartsWith(file + ":"), testing::StartsWith(file + " cannot be drawn: ")));
    }
}

}  // namespace
