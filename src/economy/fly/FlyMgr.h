#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/ModuleSwitch.h"
#include "framework/Singleton.h"
#include "shell/AdPlacement.h"

/// The second chance that a declined flying reward leaves on the HUD for a few seconds.
class FlyBtnLogic {
public:
    explicit FlyBtnLogic(FlyRewardType type) : mFlyRewardType(type) {}

    bool IsShowFlyBtn() const { return mShown; }
    /// Seconds; 0 while hidden.
    float mFlyBtnLeftTime() const;
    std::string mLeftTimeStr() const;

    /// Does not restart a button that is showing.
    void OpenFlyBtn();
    void CloseFlyBtn() { Show(false); }
    void LogicUpdate();

    const FlyRewardType mFlyRewardType;

private:
    void Show(bool shown);

    bool mShown = false;
    float mFlyBtnPassTime = 0;
};

/// Times the flying reward and its buttons. The wait for the next flyer runs only while an ad is ready.
class FlyMgr : public LogicSingleton<FlyMgr>, public ModuleSwitch<FlyMgr> {
public:
    void Init() override;
    void LogicUpdate();

    void OpenFly();
    void OpenFlyBtn(FlyRewardType type);
    void CloseFlyBtn(FlyRewardType type) { mFlyBtnLogics.at(type).CloseFlyBtn(); }
    bool IsFlyTypeEnable(FlyRewardType type) const;
    /// The designer's kinds, without those that are barred or whose buff is running.
    std::vector<FlyRewardType> KindsOnOffer() const;

    /// Whether a hero may be offered; with no test set, always.
    std::function<bool()> mFuncCheckAddHero;
    std::map<FlyRewardType, FlyBtnLogic> mFlyBtnLogics;
    bool IsShowFly = false;

private:
    float curShowFlyTime = 0;
};
