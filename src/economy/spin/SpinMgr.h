#pragma once

#include <vector>

#include "data/CfgKey.h"
#include "data/Records.h"
#include "framework/ModuleSwitch.h"
#include "framework/Singleton.h"

/// One sector of the wheel, and its prize.
struct SpinInfo {
    RefSpin refSpin;

    double GetRewardValue() const;
    void GetReward() const;
};

/// The lucky wheel's sectors, its draw, and the one free spin of an installation.
class SpinMgr : public LogicSingleton<SpinMgr>, public ModuleSwitch<SpinMgr> {
public:
    void Init() override;

    /// False when no sector has a positive weight.
    bool CanSpin() const { return totalProbability > 0; }
    /// Draws by weight and gives the row's index; 0 when nothing can be won.
    int GetSpinIndex() const;
    /// Null when there is no such row.
    const SpinInfo* GetSpinInfo(int index) const;

    std::vector<SpinInfo> infoList;
    Veltrix::IntCfgKey mKeySpinADFreeNum{"Fac_SpinADFreeNum", 1};

private:
    int totalProbability = 0;
};
