#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "framework/ModuleSwitch.h"
#include "framework/Singleton.h"
#include "modules/missions/MissionTrigger.h"

struct LGCoinChange;
struct LGEventFactoryUnlock;
struct LGEventFloorUnlock;
struct LGEventKillEnemy;
struct LGPlayTimeChange;
struct LGRVRewardUser;

struct MissionCfg {
    int mMaxMissionCount = 3;
    RewardType mDefaultRewardType = RewardType::Diamond;  ///< Of every generated mission.
    /// A generated time warp lasts `mDynamicCoinRewardVal` rather than the amount drawn for it.
    bool mUserFixedTimeReward = true;
    float mDynamicCoinRewardVal = 100;
    bool mUseDynamicMission = true;  ///< Generate a mission when no table row can fill a slot.
    bool mUserAD = true;             ///< An unfinished mission can be skipped with an ad.
    /// Runs at the start of every `UpdateDataByGlobal`.
    std::function<void(MissionInfo&)> OnFillMission;
    /// Serves the kinds that `UpdateDataByGlobal` has no counter for.
    std::function<void(MissionInfo&)> OnUpdateDataByGlobal;
};

/// Keeps a few missions on offer, from the table while it lasts and generated after that. It counts their progress
/// from the game's events, and pays for those that are claimed.
class MissionMgr : public LogicSingleton<MissionMgr>, public ModuleSwitch<MissionMgr> {
public:
    void Init() override;

    /// Leaves the slot as it is when there is nothing to put into it.
    void FillMissionInfo(MissionInfo& slot);
    /// Brings a slot of a lifetime kind up to its counter.
    void UpdateDataByGlobal(MissionInfo* slot);

    /// Pays for a mission, finished or not, and refills every free slot.
    void OnCompleteMission(MissionInfo& slot);
    /// Only when the mission is finished.
    void CompleteMission(MissionInfo& slot);
    void CompleteMission(int index);
    /// Announces the number of missions that can be claimed, when it has changed.
    void RefreshMissionTip();

    /// The first slot that holds the kind, or null.
    MissionInfo* MissionInfoByType(MissionType type) const;
    MissionData* GetMissionData(int missionID);

    /// Empty until the frame after `Init`.
    const std::vector<std::unique_ptr<MissionInfo>>& mCurMissionList() const { return mSlots; }
    std::vector<MissionInfo*> mActivedMissionList() const;
    /// The held mission with the lowest id, or null.
    MissionInfo* mActivedFirstMission() const;
    std::vector<MissionType> mCurMissionTypes() const;
    static std::vector<MissionType> mDynamicMissionTypeList();
    const std::vector<MissionType>& mRandomTypeList() const { return mRandomTypes; }
    int CompleteCount() const { return mCompleteCount; }

    MissionCfg mMissionCfg;

private:
    void InitMissionData();
    MissionData* NextRow();
    void FillFromRow(MissionInfo& slot, MissionData& row, double income);
    bool Generate(MissionInfo& slot, double income);

    void Advance(MissionType type, double amount) const;
    void Sync(MissionType type) { UpdateDataByGlobal(MissionInfoByType(type)); }

    void OnCoinChange(const LGCoinChange& event);
    void OnPlayTimeChange(const LGPlayTimeChange& event);
    void OnRVRewardUser(const LGRVRewardUser& event);
    void OnKillEnemy(const LGEventKillEnemy& event);
    void OnKillBoss();
    void OnFactoryUnlock(const LGEventFactoryUnlock& event);
    void OnFloorUnlock(const LGEventFloorUnlock& event);
    void OnAddHero();
    void OnMergeHero();
    void OnUpgradeAttr();

    std::vector<MissionType> mRandomTypes;
    int mCompleteCount = 0;
    std::vector<std::unique_ptr<MissionInfo>> mSlots;
    std::deque<MissionData> mMissionDataList;

    DoubleMT mKeyTotalEarn{"MissionMgr_TotalEarn", 0};
    DoubleMT mKeyTotalSpend{"MissionMgr_TotalSpend", 0};
    IntMT mKeyKillEnemyCount{"MissionMgr_KillEnemyCount", 0};
    IntMT mKeyKillBossCount{"MissionMgr_KillBossCount", 0};
    IntMT mKeyReachFac{"MissionMgr_ReachFac", 0};
    IntMT mKeyReachFloor{"MissionMgr_ReachFloor", 0};
    IntMT mKeyWinFloor{"MissionMgr_WinFloor", 0};
    IntMT mKeySummonHeroTimes{"MissionMgr_SummonHeroTimes", 0};
    IntMT mKeyMergeHeroTimes{"MissionMgr_MergeHeroTimes", 0};
    IntMT mKeyUpgradeAttrTimes{"MissionMgr_UpgradeTimes", 0};
};
