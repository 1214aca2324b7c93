/*
 * Small event payloads for research, achievements, missions, tips and reports. They hold ids,
 * indexes, counts or text by value and have no logic, so a listener that needs more has to look it
 * up.
 */
#pragma once

#include <string>
#include <utility>

#include "framework/EventManager.h"

// What the optional modules announce.

struct LGEventResearchRefresh : Veltrix::GameEvent {};

struct LGAchievementCanComplete : Veltrix::GameEvent {
    explicit LGAchievementCanComplete(int factoryID) : mFactoryID(factoryID) {}
    int mFactoryID;
};

struct LGAchievementCompleted : Veltrix::GameEvent {
    // Both ids are plain ints, so swapped arguments would still compile; the factory comes first.
    LGAchievementCompleted(int factoryID, int achievementID) : mFactoryID(factoryID), mAchievementID(achievementID) {}
    int mFactoryID;
    int mAchievementID;
};

// Says which mission changed but not how, so a listener reads the mission's state itself.
struct LGMissionChange : Veltrix::GameEvent {
    explicit LGMissionChange(int missionIndex) : mMissionIndex(missionIndex) {}
    int mMissionIndex;
};

struct LGMissionReward : Veltrix::GameEvent {
    explicit LGMissionReward(int missionIndex) : mMissionIndex(missionIndex) {}
    int mMissionIndex;
};

/// Carries the number of missions that can be claimed.
struct LGMissionHint : Veltrix::GameEvent {
    explicit LGMissionHint(int num) : mNum(num) {}
    int mNum;
};

struct LGEventMissionLoaded : Veltrix::GameEvent {};

struct LGEventShowTip : Veltrix::GameEvent {
    explicit LGEventShowTip(int tipID) : mTipID(tipID) {}
    int mTipID;
};

struct LGEventReportEvent : Veltrix::GameEvent {
    // Taken by value and moved, so the event owns its text and a temporary is not copied.
    explicit LGEventReportEvent(std::string reportType) : mReportType(std::move(reportType)) {}
    std::string mReportType;
};
