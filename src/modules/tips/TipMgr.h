#pragma once

#include <map>
#include <memory>
#include <variant>
#include <vector>

#include "data/Records.h"
#include "framework/CountDown.h"
#include "framework/ModuleSwitch.h"
#include "framework/Singleton.h"

NAMED_ENUM(TipType, Guide, News, Gift);

/// A tip, from when it is produced until its window closes.
struct TipInfo : engine::Tracked {
    /// The table row behind the tip, or null when it is from another table.
    template <class Record>
    const Record* Row() const {
        const auto* row = std::get_if<const Record*>(&mData);
        return row ? *row : nullptr;
    }

    bool IsGift(TipGiftType type) const { return Row<RefTipGift>() && Row<RefTipGift>()->TipGiftType == type; }

    int mTipID = 0;
    TipType tipType{};
    engine::Asset<engine::Sprite> TipSprite;
    bool canUse = true;
    std::variant<const RefTipGift*, const RefTipGuide*, const RefTipNew*> mData;
};

/// Produces gifts and hints on timers, and announces each with `LGEventShowTip`. Nothing of it is saved.
class TipMgr : public LogicSingleton<TipMgr>, public ModuleSwitch<TipMgr> {
public:
    void Init() override { IsEnabled() = true; }
    /// Leaves the news timer alone: when news is due is for the screen that shows the tips to decide.
    void LogicUpdate();
    void Clear() {}

    /// The tips not yet released, oldest first.
    const std::vector<std::unique_ptr<TipInfo>>& mShowInfos() const { return mTips; }
    TipInfo* TipInfoOfID(int tipID) const;
    void ReleaseTipInfo(const TipInfo& tip);

    bool mIsGiftFull() const { return CountOf(TipType::Gift) > 1; }
    bool mIsGuideFull() const { return CountOf(TipType::Guide) > 1; }
    bool mIsNewsFull() const { return CountOf(TipType::News) > 0; }
    bool CanShowNews() const { return CountOf(TipType::Guide) == 0 && CountOf(TipType::Gift) == 0; }

    /// The row's type has rested long enough since its last hint.
    bool CanGuideShow(const RefTipGuide& row) const;
    void UseGuide(const RefTipGuide& row);

    /// Coins, drawn afresh at every call, at most the most there is.
    double mGiftReward() const;

    void RandomGift();
    void RandomGold();
    void RandomGuide();
    void RandomNews();

private:
    // Seconds between draws.
    static constexpr float baseGiftTime = 120;
    static constexpr float baseGoldTime = 180;
    static constexpr float randomGuideTime = 120;
    static constexpr float spawnTime = 180;

    int CountOf(TipType type) const;
    template <class Record>
    void Produce(TipType type, const Record& row);

    std::vector<std::unique_ptr<TipInfo>> mTips;
    bool firstGift = true;
    std::map<TipGuideType, double> mGuideShowTimes;
    Veltrix::CountDown mGiftCountDown{baseGiftTime, [this] { RandomGift(); }};
    Veltrix::CountDown mGoldCountDown{baseGoldTime, [this] { RandomGold(); }};
    Veltrix::CountDown mGuideCountDown{randomGuideTime, [this] { RandomGuide(); }, "TipGuide"};
    Veltrix::CountDown mNewsCD{spawnTime, [this] { RandomNews(); }};
};
