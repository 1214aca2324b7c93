/*
 * Plays the game at random and by script, and checks that it survives, stays solvent and gives the
 * same save under the same conditions. The choices in a trial come from its seed, so a failing
 * seed can be played again. MonkeyPlay varies ads, frame rate, world and money; Replay reuses its
 * choice of world and modules to compare whole saves. The last two tests ask whether drawing or
 * the frame rate changes the outcome of play.
 */
#include <sstream>

#include "desktop/Image.h"
#include "desktop/Screenshot.h"
#include "playtest/Monkey.h"
#include "playtest/Script.h"
#include "scenarios/Trial.h"
#include "world/Hospital.h"

using namespace engine;

namespace {

/// Any ten seeds in a row take in the five worlds, with the modules off and on.
struct MonkeyPlay : Trial {
    // Seed 7 plays world 3 with the modules on, and seed 12 the same world with them off.
    const int world = GetParam() % 5 + 1;
    const bool withModules = GetParam() % 2 == 1;
};

TEST_P(MonkeyPlay, BreaksNothing) {
    constexpr const char* kAds[] = {"fill", "fill", "fill", "no-fill", "fail-to-show"};
    constexpr int kRates[] = {20, 30, 60};
    // The random draws happen in the order written here. Moving, adding or removing one changes
    // the game that a given seed plays.
    Game game({
        .save = {{"Global_NoAd", std::int64_t{Below(4) == 0}}},
        .overrides = {fmt::format("LocalServices.ads={}", OneOf(kAds))},
        .modules = withModules ? AllModules() : std::vector<app::Module>(),
        .fps = OneOf(kRates),
    });
    hospital::MoveOnTo(game, world);
    if (Below(3) > 0) hospital::FillUp();
    if (Below(4) == 0) hospital::CompleteWorld();

    // Stops at the first failure, so that later bouts do not bury it under others.
    for (int bout = 0; bout < (IsLong() ? 10 : 2) && !HasFailure(); ++bout) {
        // Between a pittance and twice the price of the next world, so that purchases both succeed and fail.
        CoinMgr::Instance().AddCoin(std::pow(2 * hospital::Worlds().UnlockCostOfNext(), random.Value()));
        CoinMgr::Instance().AddDiamond(Below(150));
        // Now and then the player comes back after up to 2,999 minutes, nearly 50 hours away.
        if (Below(4) == 0) game.Reopen(std::chrono::minutes(Below(3000)));
        const auto length = IsLong() ? 60s : 25s;
        ExpectSolventUnderMonkey(game, length, NewSeed());
        Tally("hours of monkey play", length / 1.0h);
    }
    ExpectPatientsPay(game);
    Tally("monkey games");
    Tally("frames of monkey games", static_cast<double>(game.Statistics().frames));
}

TRIAL_SEEDS(MonkeyPlay, 10, 60);

struct Replay : MonkeyPlay {
    /// `between` is a command that follows each stretch of play.
    PrefMap SaveAfterScript(const PrefMap& start, std::string_view between) const {
        Game game({.save = start, .modules = withModules ? AllModules() : std::vector<app::Module>(), .fps = 30});
        std::stringstream script, printed;
        for (int stretch = 0; stretch < (IsLong() ? 12 : 4); ++stretch) {
            // Seeds are 100 apart for each trial, so with at most 12 stretches no two trials share
            // one.
            script << fmt::format("monkey 8 {}\n{}\nwait 3\n{}\n", GetParam() * 100 + stretch, between, between);
            // The restart comes after the second stretch, so the later ones play on from a loaded
            // save.
            if (stretch == 1) script << "restart 600\n";
        }
        playtest::RunScript(game, script, printed);
        return Saved(game);
    }
};

TEST_P(Replay, AScriptGivesTheSameSaveAgainAndWhenPicturesAreTaken) {
    PrefMap start = BusyWorld(world);
    start[fmt::format("Fac_{}_Coin", world)] = "1E+12";
    start["Global_Diamond"] = "300";
    const TempFolder pictures;

    const PrefMap first = SaveAfterScript(start, "");
    // Shows that the script really changed something; otherwise the two comparisons below would
    // hold even if nothing had been played.
    EXPECT_NE(first, start);
    EXPECT_EQ(SaveAfterScript(start, ""), first);
    EXPECT_EQ(SaveAfterScript(start, "shot " + (pictures.Path() / "shot.png").string()), first);
    Tally("scripts replayed, drawn and undrawn");
}

TRIAL_SEEDS(Replay, 2, 5);

/// A picture after every frame of start-up, after each tap that opens the pharmacy, and after every move of a monkey.
PrefMap SaveOfAFreshGame(bool drawn) {
    GameSurroundings surroundings;
    playtest::Driver driver(surroundings.Prepare({.screen = {270, 480}, .fps = 30}));
    std::optional<desktop::Screenshot> eye;
    // The undrawn run never creates a Screenshot, so setting one up is tested along with taking
    // the pictures.
    if (drawn) eye.emplace();
    const auto look = [&] {
        if (eye) eye->Take();
    };
    for (int frame = 0; frame < 30; ++frame) {
        driver.Frame();
        look();
    }
    for (const char* target : {"ProducerBlock", "ZumBlockLockArtView.mUnlockedBtn"}) {
        driver.Tap(target);
        look();
    }
    for (std::uint64_t seed = 13000; seed < 13100; ++seed) {
        playtest::Monkey::PlayFor(driver, 0.05s, seed);
        look();
    }
    // The save is read from the disk after this restart and not from the memory of the running
    // game.
    driver.Restart();
    return OnDisk(surroundings.saveFolder.Path());
}

TEST(Drawing, LeavesAFreshGamesSaveAsItWouldBeUndrawn) {
    const PrefMap undrawn = SaveOfAFreshGame(false);
    // Proves that the taps did open the pharmacy, so the saves compared below hold real play.
    EXPECT_THAT(undrawn,
                testing::Contains(testing::Pair("Fac_1_ProducerBlock_A_Unlocked", PrefValue(std::int64_t{1}))));
    EXPECT_EQ(SaveOfAFreshGame(true), undrawn);
}

/// Every department is made to pay the same. Otherwise the luck of who needs the dearest would drown the frame rate.
double Earnings(const PrefMap& save, int fps) {
    Game game({.save = save, .fps = fps});
    for (const auto& [type, department] : hospital::World().mProducerBlocks()) {
        // Scales the multiplier so that the unit price comes to 100: a multiplier of 2 with a
        // price of 50 becomes 4.
        department->SetPriceMultiVal(static_cast<float>(department->mPriceMultiVal() * 100 / department->UnitPrice()));
    }
    hospital::SetCoins(0);
    game.Wait(2h);
    return hospital::Coins();
}

using FrameRate = testing::TestWithParam<int>;

TEST_P(FrameRate, MakesLittleDifferenceToAWorldsEarnings) {
    const PrefMap save = BusyWorld(GetParam());
    const double earned[] = {Earnings(save, 30), Earnings(save, 60), Earnings(save, 120)};
    const auto [least, most] = std::ranges::minmax(earned);
    // Needed because a world that earned nothing would pass the next check, as 0 is no more than
    // 0.
    EXPECT_GT(least, 0);
    // The best rate may earn at most a tenth more than the worst: 1,100 against 1,000 still
    // passes.
    EXPECT_LE(most, least * 1.1) << testing::PrintToString(earned);
}

INSTANTIATE_TEST_SUITE_P(Marathon, FrameRate, testing::Range(1, 6), testing::PrintToStringParamName());

}  // namespace
