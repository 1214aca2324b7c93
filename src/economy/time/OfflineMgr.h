#pragma once

#include <cstdint>

#include "data/CfgKey.h"
#include "framework/ModuleSwitch.h"
#include "framework/Singleton.h"

/// Pays a share of the world's income for the time that the player was away.
class OfflineMgr : public LogicSingleton<OfflineMgr>, public ModuleSwitch<OfflineMgr> {
public:
    void Init() override { IsEnabled() = true; }
    void Clear() {}

    /// Leaving stamps the clock. Returning settles the time since the stamp, when there is one.
    void OnPause(bool pauseStatus);
    /// Pays a second later, when the world stands, and offers more for a long absence.
    void OnOfflineSecondsLogic(std::int64_t secs);

    /// Closing the offer asks for an interstitial.
    bool mIsShowCloseAD = true;
    /// The seconds away, before any cap.
    engine::Signal<std::int64_t> OnOfflineSeconds;

private:
    Veltrix::LongCfgKey mKeyLastTimes{"Global_LastTime", 0};
};
