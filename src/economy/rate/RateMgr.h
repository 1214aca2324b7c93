#pragma once

#include "data/CfgKey.h"
#include "framework/ModuleSwitch.h"
#include "framework/Singleton.h"

/// Asks the player to rate the game.
class RateMgr : public LogicSingleton<RateMgr>, public ModuleSwitch<RateMgr> {
public:
    void Init() override { IsEnabled() = true; }
    void Clear() {}

    /// Whether the prompt has ever been opened.
    bool mIsShowRateWindow() const { return mKeyIsShowRateWindow.Val(); }
    /// Without `force`, only the first time.
    void TryShowRateWindow(bool force);
    /// Hands over to the platform's own dialog.
    void ShowRate() const;

private:
    Veltrix::BoolCfgKey mKeyIsShowRateWindow{"RateMgr_IsShowRateWindow", false};
};
