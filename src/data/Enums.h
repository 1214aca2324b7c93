#pragma once

#include "engine/core/Enum.h"

/// The enums of the design tables' columns. Tables and saves hold the member names, so renaming one breaks both.
namespace K417Hospital {

NAMED_ENUM(FactoryType, A = 1, B, C);
NAMED_ENUM(ProducerType, A, B, C, D, E, F);
NAMED_ENUM(TaskType, AddCustomer, AddCashier, UpSpeedA, UpSpeedB, UpSpeedC, UpSpeedD, UpSpeedE, UpPriceA, UpPriceB,
           UpPriceC, UpPriceD, UpPriceE, UpCashierSpeed, UpTotalPrice, AddWorker);

}  // namespace K417Hospital

NAMED_ENUM(SkinType, Hat, Cloth);
NAMED_ENUM(SkinGrade, Common, Rare, Epic, Legendary);

NAMED_ENUM(CostType, None, Coin, Diamond, AD = 4, Free);
NAMED_ENUM(RewardType, TimeWarp, TimeWarpMinutes, Boost, BoostForever, BoostX5, BoxOffer, SmallBox, NormalBox, BigBox,
           Coin, Diamond, BizPoint, TmpNoAD, ForeverNoAD);
NAMED_ENUM(VaultType, TipChance, BoostMulti, GiftDiamondChance, OfflineTimeMulti, SpeedUpOrderTime, ExtendBoostTime,
           TipMulti, OfflineValMulti, WalkSpeedMulti, GiftValueMulti, StartingCoinMulti);
NAMED_ENUM(RefIconType, Icon_Coin, Icon_Diamond, Icon_Silver, Icon_BizCoin, Icon_Prestige, Icon_AD, Icon_Unknown);

NAMED_ENUM(UpgradeType, Common, Epic);
NAMED_ENUM(ProfitType, ConveyorSpeed, ProductPrice, Revenue, GoldProduct, AutoCollectTime, BoostTime, ResearchCost,
           FreeCash);

NAMED_ENUM(TipGiftType, None, Cash, GoldProduct);
NAMED_ENUM(TipGuideType, Research, Achievement, Mission, Shop, Spin);

/// A `T_` kind shows a lifetime total, and a `C_` kind counts from the moment the mission was given.
NAMED_ENUM(MissionType, Null, T_ReachFactory, T_ReachFloor, T_WinFloor, T_SummonHeroTimes, T_MergeHeroTimes,
           T_UpgradeAttrTimes, T_Earn, T_Spend, T_KillEnemyCount, T_KillBossCount, T_MachineDebarker0Level,
           T_MachineCanting0Unlock, T_MachineCanting0Level, T_MachineCanting1Unlock, T_MachineCanting1Level,
           T_ManagerDebarker0Unlock, T_HireWorkerNum, T_FinishOrderNum, T_OpenChestNum, T_TarwickNum,
           T_WorkStationLevel, DynamicMission = 100, C_Earn, C_Spend, C_KillEnemyCount, C_KillBossCount, C_WinFloor,
           C_MergeHeroTimes, C_PlayTime, C_AdClickCount, C_AdClickMulti);
