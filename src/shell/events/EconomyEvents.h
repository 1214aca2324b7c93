#pragma once

#include "data/Enums.h"
#include "framework/EventManager.h"
#include "shell/AdPlacement.h"

// Buffs, perks, rewards and the shop.

/// A buff starts or ends.
struct BuffEvent : Veltrix::GameEvent {
    explicit BuffEvent(bool isOpen) : mIsOpen(isOpen) {}
    bool mIsOpen;
};

struct LGEventProfitOpen : BuffEvent {
    using BuffEvent::BuffEvent;
};

struct LGEventSpeedBoostOpen : BuffEvent {
    using BuffEvent::BuffEvent;
};

struct LGEventAutoCollectOpen : BuffEvent {
    using BuffEvent::BuffEvent;
};

struct LGEventAutoCollectTrigger : Veltrix::GameEvent {};

/// A perk was unlocked or upgraded.
struct LGEventVaultChange : Veltrix::GameEvent {
    explicit LGEventVaultChange(VaultType vaultType) : mVaultType(vaultType) {}
    VaultType mVaultType;
};

struct LGVaultChange : Veltrix::GameEvent {
    explicit LGVaultChange(VaultType vaultType) : mVaultType(vaultType) {}
    VaultType mVaultType;
};

/// A timed reward button opens or closes.
struct LGEventShowFlyBtn : Veltrix::GameEvent {
    LGEventShowFlyBtn(FlyRewardType flyRewardType, bool isOpen) : mFlyRewardType(flyRewardType), mIsOpen(isOpen) {}
    FlyRewardType mFlyRewardType;
    bool mIsOpen;
};

/// The flying reward is launched.
struct LGEventShowFlyReward : Veltrix::GameEvent {};

struct LGEventShopBuyItem : Veltrix::GameEvent {
    LGEventShopBuyItem(int itemID, bool isSuccess) : mItemID(itemID), mIsSuccess(isSuccess) {}
    int mItemID;
    bool mIsSuccess;
};

struct LGEventShopInited : Veltrix::GameEvent {};

struct LGEventNoAdChange : Veltrix::GameEvent {
    explicit LGEventNoAdChange(bool isNoAd) : mIsNoAd(isNoAd) {}
    bool mIsNoAd;
};

/// Seconds of play: the new total and the step. The same object is sent again and again.
struct LGPlayTimeChange : Veltrix::GameEvent {
    LGPlayTimeChange(double newVal, double changeVal) : mNewVal(newVal), mChangeVal(changeVal) {}
    double mNewVal;
    double mChangeVal;
};
