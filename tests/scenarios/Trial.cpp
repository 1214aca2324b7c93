/*
 * Supplies the randomized tests with seeds, prepared saves and two long-running checks. A save is
 * obtained by restarting the game and then reading its file, the path that both BusyWorld and the
 * failure message of ExpectPatientsPay take. The monkey check puts a listener on the balances
 * before play begins, so a bad balance is reported at the moment it appears.
 */
#include "scenarios/Trial.h"

#include <numeric>

#include "engine/prefs/PrefsFile.h"
#include "playtest/Autoplayer.h"
#include "playtest/Monkey.h"
#include "world/Hospital.h"

using namespace engine;
using Veltrix::EventManager;

namespace {

/// Checks the balances at the start and at every change.
class Auditor : public Tracked {
public:
    Auditor() {
        EventManager::AddListener<LGCoinChange>(this, &Auditor::Check);
        EventManager::AddListener<LGDiamondChange>(this, &Auditor::Check);
        EventManager::AddListener<LGBizChange>(this, &Auditor::Check);
        // A balance that is already bad would otherwise go unnoticed until the first change.
        Check();
    }

private:
    void Check() {
        CoinMgr& money = CoinMgr::Instance();
        const auto sound = [](double balance) { return std::isfinite(balance) && balance >= 0; };
        // NaN and infinity fail as well as negative sums. After one failure the flag silences the
        // rest, so a lasting fault is reported once.
        if (mFailed || (sound(money.mCoin()) && sound(money.mDiamond()) && sound(money.mBiz()))) return;
        mFailed = true;
        ADD_FAILURE() << fmt::format("{} coins, {} diamonds and {} business points at {:.2f} s", money.mCoin(),
                                     money.mDiamond(), money.mBiz(), Time::Now());
    }

    bool mFailed = false;
};

/// Patients who came in before any was open wait for the pharmacy's.
bool AreStationsOpen() {
    const auto& stations = hospital::World().mProducers();
    // all_of is true for an empty range, so a world without stations has to be ruled out first.
    return !stations.empty() && std::ranges::all_of(stations, &K417Hospital::ProducerInfo::mIsUnlocked);
}

std::string Listing(const PrefMap& save) {
    std::string lines;
    for (const auto& [key, value] : save) {
        lines +=
            fmt::format("\n{} = {}", key, std::visit([](const auto& held) { return fmt::to_string(held); }, value));
    }
    return lines;
}

}  // namespace

std::vector<int> Trial::Seeds(int inShortForm, int inLongForm) {
    std::vector<int> seeds(IsLong() ? inLongForm : inShortForm);
    // With BEDSIDE_SOAK at 500 and a long form of 3 the seeds are 500, 501 and 502; the short form
    // counts up from 0.
    std::iota(seeds.begin(), seeds.end(), IsLong() ? std::atoi(std::getenv("BEDSIDE_SOAK")) : 0);
    return seeds;
}

void Tally(std::string_view figure, double amount) {
    if (Trial::IsLong()) fmt::print("tally\t{}\t{}\n", figure, amount);
}

std::vector<app::Module> AllModules() {
    using enum app::Module;
    return {Missions, Research, Achievements, Tips, Report};
}

PrefMap OnDisk(const std::filesystem::path& saveFolder) {
    return PrefsFile::Read(saveFolder / "prefs.sqlite").value();
}

PrefMap Saved(Game& game) {
    game.Restart();
    return OnDisk(game.saveFolder.Path());
}

PrefMap BusyWorld(int world) {
    Game game;
    hospital::MoveOnTo(game, world);
    hospital::FillUp();
    return Saved(game);
}

void ExpectSolventUnderMonkey(Game& game, playtest::Duration time, std::uint64_t seed) {
    ASSERT_TRUE(game.IsPlayable());
    const Auditor auditor;
    playtest::Monkey::PlayFor(game, time, seed);
}

void ExpectPatientsPay(Game& game) {
    ASSERT_TRUE(game.IsPlayable());
    for (int tries = 0; tries < 30 && !AreStationsOpen(); ++tries) playtest::Autoplayer::PlayFor(game, 1s);
    game.Wait(6s);  // Until the last absence and the last ad have paid.

    const hospital::Till till;
    for (int second = 0; second < 180 && !till.rung; ++second) game.Wait(1s);
    // The message is built on failure alone, so a passing game is not restarted by Saved.
    EXPECT_TRUE(till.rung) << "nobody has paid for three minutes, and the save holds:" << Listing(Saved(game));
}
