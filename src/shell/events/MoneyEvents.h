#pragma once

#include <algorithm>

#include "engine/core/Math.h"
#include "framework/EventManager.h"
#include "shell/CurrencyType.h"

// What the currencies announce. A bean sends the same event object again and again, so listeners keep no reference.

/// Sent on every change of an amount.
struct MoneyChangeEvent : Veltrix::GameEvent {
    explicit MoneyChangeEvent(double newVal = 0, double oldVal = 0, double changeVal = 0)
        : mNewVal(newVal), mOldVal(oldVal), mChangeVal(changeVal) {}
    double mNewVal;
    double mOldVal;
    double mChangeVal;
};

struct LGCoinChange : MoneyChangeEvent {
    using MoneyChangeEvent::MoneyChangeEvent;
};

struct LGDiamondChange : MoneyChangeEvent {
    using MoneyChangeEvent::MoneyChangeEvent;
};

struct LGBizChange : MoneyChangeEvent {
    using MoneyChangeEvent::MoneyChangeEvent;
};

struct LGCurrencyChange : MoneyChangeEvent {
    explicit LGCurrencyChange(CurrencyType currencyType, double newVal = 0, double oldVal = 0, double changeVal = 0)
        : MoneyChangeEvent(newVal, oldVal, changeVal), mCurrencyType(currencyType) {}
    CurrencyType mCurrencyType;
};

/// The `OptChange` events come at most once in 0.2 s, however often the amount changed.
struct LGCoinOptChange : Veltrix::GameEvent {};
struct LGDiamondOptChange : Veltrix::GameEvent {};
struct LGBizOptChange : Veltrix::GameEvent {};

struct LGCurrencyOptChange : Veltrix::GameEvent {
    explicit LGCurrencyOptChange(CurrencyType currencyType) : mCurrencyType(currencyType) {}
    CurrencyType mCurrencyType;
};

/// Asks the currency bar for a burst of flying icons. It is only for the eye, and pays nothing.
struct LGCoinFly : Veltrix::GameEvent {
    /// The most icons that one burst draws, however large the prize that asks for it.
    static constexpr int MostIcons = 50;

    /// The usual burst for a reward of coins.
    static LGCoinFly Coins(engine::Vec3 start) { return {CurrencyType::Coin, start, 20}; }

    LGCoinFly(CurrencyType currencyType, engine::Vec3 start, int count)
        : LGCoinFly(currencyType, start, 0.75f, count) {}
    LGCoinFly(CurrencyType currencyType, engine::Vec3 start, float radius, int count)
        : mCurrencyType(currencyType), mStart(start), mRadius(radius), mCount(std::clamp(count, 0, MostIcons)) {}
    CurrencyType mCurrencyType;
    engine::Vec3 mStart;  ///< A world position on the interface's canvases, such as that of a button.
    float mRadius;
    int mCount;
};

struct LGEventEarnCoin : Veltrix::GameEvent {
    LGEventEarnCoin(int factoryID, int targetID, double coin)
        : mFactoryID(factoryID), mTargetID(targetID), mCoin(coin) {}
    int mFactoryID;
    int mTargetID;
    double mCoin;
};

struct LGEventSpendCoin : Veltrix::GameEvent {
    explicit LGEventSpendCoin(double coin) : mCoin(coin) {}
    double mCoin;
};
