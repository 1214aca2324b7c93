#pragma once

#include "economy/buffs/BuffInfo.h"
#include "framework/ModuleSwitch.h"
#include "framework/Singleton.h"

/// The temporary boosts, and the multipliers that the world takes from them. The speed boost and auto-collect run on
/// frame time and end with the run. Times are seconds.
class BufferMgr : public LogicSingleton<BufferMgr>, public ModuleSwitch<BufferMgr> {
public:
    static constexpr float Boost_Mul = 2;
    /// In place of a length: the designer's own.
    static constexpr int kDefaultProfitSecs = -1;

    void Init() override;
    void LogicUpdate();
    void Clear() {}

    /// Starts again from the beginning when it is running.
    void OpenBoost();
    bool BoostOpen() const { return mBoost.open; }
    float GetBoostSpeedMul() const { return BoostOpen() ? Boost_Mul : 1; }
    /// The boost's whole length, with research and the vault's perk.
    float mRealMaxBoostTime() const;
    /// What is left of it.
    float GetBoostTime() const { return mRealMaxBoostTime() - mBoost.passed; }
    float mBoostLeftTimeProgress() const { return 1 - mBoost.passed / mRealMaxBoostTime(); }
    void ResetMaxBoostTimeByAdd(float addSecs);

    void OpenProfitBuff(int secs) { OpenProfitBuffOfType(BuffType::Profit_2, secs); }
    void OpenProfitBuffOfType(BuffType type, int secs);
    void OpenProfitBuffForever() { OpenProfitBuffForeverOfType(BuffType::Profit_2); }
    void OpenProfitBuffForeverOfType(BuffType type) { BuffOfType(type).OpenBufferForever(); }
    BuffInfo& BuffOfType(BuffType type) { return type == BuffType::Profit_5 ? mProfit5 : mProfit2; }
    bool ProfitOpen() { return ProfitOpenOfType(BuffType::Profit_2); }
    bool ProfitOpenOfType(BuffType type) { return BuffOfType(type).IsEffect(); }
    /// 1, 2, 5 or 10.
    float QueryProfitMulti() const;
    /// The time left; infinite for a permanent buff.
    float QueryProfitMultiTimeOfType(BuffType type);
    float QueryProfitMultiTime() { return QueryProfitMultiTimeOfType(BuffType::Profit_2); }
    float QueryProfitProgress() { return QueryProfitMultiTime() / mRealMaxProfitSecs(); }
    float mRealMaxProfitSecs() const;

    void OpenAutoCollect();
    bool AutoCollectOpen() const { return mAutoCollect.open; }
    float mRealMaxAutoCollectTime() const { return mAutoCollect.length; }
    float GetAutoCollectTime() const { return mAutoCollect.length - mAutoCollect.passed; }
    void ResetMaxAutoCollectTimeByAdd(float addSecs);

    /// Notified whenever `QueryProfitMulti` may have changed.
    Veltrix::Subject mProfitSubject;
    bool mIsCanFlyCoin = false;

private:
    struct Spell {
        bool open = false;
        float passed = 0;
        float length = 0;

        void Open();
        /// True in the frame in which it closes.
        bool RunsOut(float limit);
    };

    Spell mBoost;
    Spell mAutoCollect;
    Veltrix::CountDown mAutoCountDown{0, {}};
    BuffInfo mProfit2{BuffType::Profit_2, mProfitSubject};
    BuffInfo mProfit5{BuffType::Profit_5, mProfitSubject};
};
