#pragma once

#include <cstdint>

#include "data/CfgKey.h"
#include "framework/CountDown.h"
#include "framework/StateVal.h"

NAMED_ENUM(BuffType, Profit_2, Profit_5);

/// A profit buff. Its end is a wall-clock stamp in the save, so it runs on while the game is closed.
class BuffInfo {
public:
    /// `profitSubject` is told whenever the buff opens, turns permanent or expires.
    BuffInfo(BuffType type, Veltrix::Subject& profitSubject);

    bool IsForever() const { return mIsForever.Val(); }
    bool IsEffect() const;
    /// Seconds; the largest value there is for a permanent buff, and negative once it has ended.
    std::int64_t LeftTime() const;
    double LeftTimeOfDouble() const;

    void LogicUpdate();
    /// Adds to the time that is left.
    void OpenBuffer(std::int64_t secs);
    void OpenBufferForever();

    const BuffType mBuffType;

private:
    std::int64_t EndTime() const;
    void OnProcessBuff();
    void Announce(bool isOpen);

    Veltrix::Subject& mProfitSubject;
    Veltrix::CountDown mCountDown{1, [this] { OnProcessBuff(); }};
    Veltrix::LongCfgKey mEndTime;
    Veltrix::BoolCfgKey mIsForever;
};
