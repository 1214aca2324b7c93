#pragma once

#include "shell/CoinMgr.h"
#include "support/Game.h"
#include "world/model/FactoryDataMgr.h"

/// A game with one open pharmacy, whose income counts as 0.21 a second. Nobody works in it, so only rewards pay.
class Practice : public Game {
public:
    explicit Practice(GameSetup setup = {}) : Game(StandingStill(std::move(setup))) {
        Pharmacy().OnUnlock();
        World().mProducers().front()->Unlock();
        Wait(2s);  // Until an ad is ready.
        TakeGain();
    }

    static K417Hospital::FactoryInfo& World() { return K417Hospital::FactoryDataMgr::Instance().CurFactoryInfo(); }
    static K417Hospital::ProducerBlockInfo& Pharmacy() { return World().BlockOfType(K417Hospital::ProducerType::A); }

    /// The coins that have come in since the last call.
    double TakeGain() {
        const double coins = CoinMgr::Instance().mCoin();
        return coins - std::exchange(mCoins, coins);
    }

    /// Taps, and waits for the windows to settle.
    void Press(std::string_view target) {
        Tap(target);
        Wait(0.4s);
    }

    void WatchAd(std::string_view target) {
        Tap(target);
        Wait(5.5s);
    }

private:
    static GameSetup StandingStill(GameSetup setup) {
        setup.overrides.insert(setup.overrides.begin(), "GameLaunch.mIsUpdateGameLogic=false");
        return setup;
    }

    double mCoins = 0;
};

/// A save that owns one perk.
inline engine::PrefMap Perk(const std::string& type, int level) {
    return {{"Vault_" + type + "_Unlocked", 1}, {"Vault_" + type + "_Level", level}};
}
