/*
 * Brings a game to a fully built state by mixing direct calls on the world's data with stretches
 * of automatic play. The functions share the data managers' singletons, which follow the current
 * world, so each world has to be built before the next is entered.
 */
#include "FullHospital.h"

#include "playtest/Autoplayer.h"
#include "world/model/FactoryDataMgr.h"
#include "world/model/MainTaskMgr.h"

using namespace K417Hospital;
using namespace std::chrono_literals;

namespace bench {

playtest::Options SavingIn(const engine::TempFolder& folder) {
    playtest::Options options;
    options.run.saveFolder = folder.Path();
    return options;
}

void BuildEverything(playtest::Driver& game) {
    FactoryInfo& world = FactoryDataMgr::Instance().CurFactoryInfo();
    const auto levelUpTo = [&](int level) {
        for (const auto& [type, department] : world.mProducerBlocks()) {
            // Unlocking comes before levelling, and departments already at the level are left
            // alone, so a second call only adds what is missing. With a top level of 25, the first
            // call stops at 12 and the later one goes on from there.
            if (!department->mIsUnlocked()) department->OnUnlock();
            while (department->mLevel() < level) department->OnUpMainLV();
        }
    };
    // The autoplayer opens the stations and clears the screen. In a complete world it might move on instead.
    levelUpTo(world.mMaxBlockLV() / 2);
    playtest::Autoplayer::PlayFor(game, 30s);
    levelUpTo(world.mMaxBlockLV());
    for (MainTaskInfo* upgrade : MainTaskMgr::Instance().TasksOfFacID(world.mRefFactoryID()))
        upgrade->OnSuccessAction();
    playtest::Autoplayer::PlayFor(game, 0s);

    if (!std::ranges::all_of(world.mProducers(), &ProducerInfo::mIsUnlocked)) {
        throw playtest::Failure("a station could not be opened");
    }
}

void MoveOn() {
    FactoryDataMgr& worlds = FactoryDataMgr::Instance();
    worlds.mCoinBean().ForceSetMoney(2 * worlds.UnlockCostOfNext());
    worlds.UnlockNextAndEnter();
}

void BuildFullHospital(playtest::Driver& game) {
    constexpr int kWorlds = 5;
    game.Wait(1s);
    // Four rounds build a world and leave it; the fifth world is built after the loop, because
    // there is no moving on from it.
    for (int world = 1; world < kWorlds; ++world) {
        BuildEverything(game);
        MoveOn();
        game.Wait(10s);
    }
    BuildEverything(game);
    game.Wait(1min);
}

}  // namespace bench
