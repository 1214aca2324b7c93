#pragma once

#include "data/CfgKey.h"
#include "framework/ModuleSwitch.h"
#include "framework/Singleton.h"
#include "shell/events/EconomyEvents.h"

/// Counts the time played in steps of ten seconds, and remembers the first start.
class PlayTimeMgr : public LogicSingleton<PlayTimeMgr>, public ModuleSwitch<PlayTimeMgr> {
public:
    static constexpr int BroadcastInterval = 10;

    void Init() override;
    void LogicUpdate();
    void Clear() {}

    double mPlaySecs() const { return mKeyPlaySecs.Val(); }
    int mPlayMinutes() const;
    /// Whole days since the first start.
    int mPlayDays() const;
    /// This run is the first on this save.
    bool IsFirstPlay() const { return mIsFirstPlay; }

private:
    Veltrix::DoubleCfgKey mKeyPlaySecs{"Global_PlaySecs", 0};
    Veltrix::LongCfgKey mKeyPlayStartTime{"Global_PlayStartTime", 0};
    float mPassTime = 0;
    /// Sent again with each new total, so listeners read it during the call.
    LGPlayTimeChange mLGPlayTimeChange{0, BroadcastInterval};
    bool mIsFirstPlay = false;
};
