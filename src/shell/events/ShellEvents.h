#pragma once

#include <string>
#include <utility>

#include "framework/EventManager.h"
#include "shell/AdPlacement.h"

// Saving, settings, windows and ads.

/// Asks for the saved values to be flushed to disk.
struct LGEventGameSave : Veltrix::GameEvent {};

/// Carries the name of the setting's saved key.
struct LGEventSettingChange : Veltrix::GameEvent {
    explicit LGEventSettingChange(std::string settingType) : mSettingType(std::move(settingType)) {}
    std::string mSettingType;
};

struct LGEventOpenWindow : Veltrix::GameEvent {
    explicit LGEventOpenWindow(std::string name) : mName(std::move(name)) {}
    std::string mName;
};

struct LGEventCloseWindow : Veltrix::GameEvent {
    explicit LGEventCloseWindow(std::string name) : mName(std::move(name)) {}
    std::string mName;
};

struct LGFlashTxt : Veltrix::GameEvent {
    LGFlashTxt(std::string flashTxt, bool isShow, float secs)
        : mFlashTxt(std::move(flashTxt)), mIsShow(isShow), mSecs(secs) {}
    std::string mFlashTxt;
    bool mIsShow;
    float mSecs;
};

/// A rewarded ad has loaded.
struct LGRVLoadSucceed : Veltrix::GameEvent {};

/// A rewarded ad was watched to its end; carries the placement of the latest request.
struct LGRVRewardUser : Veltrix::GameEvent {
    explicit LGRVRewardUser(AdPlacement rewardType) : mRewardType(std::move(rewardType)) {}
    AdPlacement mRewardType;
};

/// An interstitial is on the screen.
struct LGInterShown : Veltrix::GameEvent {};
