/*
 * Event payloads that tell listeners what changed in a world, on its floors or among its heroes,
 * and what the interface asks for. They hold ids and flags by value and no pointers into the
 * model, so a listener looks up the current state through the ids. Those in the namespace concern
 * departments, stations, staff and skins; the rest stand outside it. Where several events need the
 * same fields, they inherit them and the constructor from a common base and differ only in type.
 */
#pragma once

#include <utility>
#include <vector>

#include "data/Enums.h"
#include "framework/EventManager.h"

// What happens in a world. `mFactoryID` is the world's table id; the other ids are item ids or table rows.

namespace K417Hospital {

/// A department was unlocked.
struct LGEventUnlockBlock : Veltrix::GameEvent {
    LGEventUnlockBlock(int factoryID, ProducerType producerType) : mFactoryID(factoryID), mProducerType(producerType) {}
    int mFactoryID;
    ProducerType mProducerType;
};

/// A department gained a level.
struct LGEventUpgradeBlock : Veltrix::GameEvent {
    LGEventUpgradeBlock(int factoryID, ProducerType producerType)
        : mFactoryID(factoryID), mProducerType(producerType) {}
    int mFactoryID;
    ProducerType mProducerType;
};

/// A department got a station, still closed.
struct LGEventAddProducer : Veltrix::GameEvent {
    LGEventAddProducer(int factoryID, int producerID) : mFactoryID(factoryID), mProducerID(producerID) {}
    int mFactoryID;
    int mProducerID;
};

/// A station was opened.
struct LGEventUnlockProducer : Veltrix::GameEvent {
    LGEventUnlockProducer(int factoryID, int producerID) : mFactoryID(factoryID), mProducerID(producerID) {}
    int mFactoryID;
    int mProducerID;
};

/// A staff or patient slot was added.
struct LGEventAddRobot : Veltrix::GameEvent {
    // The same event serves staff and patients and has no field to tell them apart; a listener
    // finds out through `mRobotID`.
    LGEventAddRobot(int factoryID, int robotID) : mFactoryID(factoryID), mRobotID(robotID) {}
    int mFactoryID;
    int mRobotID;
};

/// A row of the upgrade list was bought.
struct LGEventTaskFinish : Veltrix::GameEvent {
    LGEventTaskFinish(int factoryID, int taskID) : mFactoryID(factoryID), mTaskID(taskID) {}
    int mFactoryID;
    int mTaskID;
};

// Holds no level, so a listener that shows one reads it from the world.
struct LGEventFactoryUpgrade : Veltrix::GameEvent {
    explicit LGEventFactoryUpgrade(int factoryID) : mFactoryID(factoryID) {}
    int mFactoryID;
};

/// A hat or cloth was put on or taken off.
struct LGEventSkinChange : Veltrix::GameEvent {};

}  // namespace K417Hospital

/// The tutorial moved to another step.
struct LGEventGuideLVChange : Veltrix::GameEvent {
    // Only the step now reached is carried, not the one that was left.
    explicit LGEventGuideLVChange(int guideLevel) : mGuideLevel(guideLevel) {}
    int mGuideLevel;
};

// Base for events that need nothing but the world. The inherited constructor stays explicit, so an
// int never turns into an event by accident.
struct WorldEvent : Veltrix::GameEvent {
    explicit WorldEvent(int factoryID) : mFactoryID(factoryID) {}
    int mFactoryID;
};

struct LGEventFactoryUnlock : WorldEvent {
    using WorldEvent::WorldEvent;
};

// A separate type from `K417Hospital::LGEventFactoryUpgrade`, though both carry just a factory id.
struct LGEventFactoryUpLevel : WorldEvent {
    using WorldEvent::WorldEvent;
};

struct LGEventReloadLayout : WorldEvent {
    using WorldEvent::WorldEvent;
};

// Base for events about one floor of one world. Both ids are ints, so the order matters:
// `LGEventFloorUnlock(2, 5)` is floor 5 of factory 2.
struct FloorEvent : Veltrix::GameEvent {
    FloorEvent(int factoryID, int floorID) : mFactoryID(factoryID), mFloorID(floorID) {}
    int mFactoryID;
    int mFloorID;
};

struct LGEventFloorUnlock : FloorEvent {
    using FloorEvent::FloorEvent;
};

struct LGEventFloorStateChange : FloorEvent {
    using FloorEvent::FloorEvent;
};

struct LGEventFloorUpgrade : FloorEvent {
    using FloorEvent::FloorEvent;
};

struct LGEventPrestigeUpgrade : FloorEvent {
    using FloorEvent::FloorEvent;
};

// Has the same fields as `LGEventPrestigeUpgrade` but is a type of its own, so the two can be sent
// and handled apart.
struct UIEventPrestigeUpgrade : FloorEvent {
    using FloorEvent::FloorEvent;
};

enum class LGFactoryLoopType { Start, End };

// One type reports both ends of a loop, so a listener has to check `mLGFactoryLoopType` before it
// acts.
struct LGEventFactoryLoop : Veltrix::GameEvent {
    LGEventFactoryLoop(int factoryID, LGFactoryLoopType loopType)
        : mFactoryID(factoryID), mLGFactoryLoopType(loopType) {}
    int mFactoryID;
    LGFactoryLoopType mLGFactoryLoopType;
};

struct LGEventAddProduct : Veltrix::GameEvent {
    LGEventAddProduct(int factoryID, int floorID, int productID)
        : mFactoryID(factoryID), mFloorID(floorID), mProductID(productID) {}
    int mFactoryID;
    int mFloorID;
    int mProductID;
};

// Unlike `LGEventAddProduct`, it names no floor.
struct LGEventAddFacProduct : Veltrix::GameEvent {
    LGEventAddFacProduct(int factoryID, int productID) : mFactoryID(factoryID), mProductID(productID) {}
    int mFactoryID;
    int mProductID;
};

struct LGEventAddHero : Veltrix::GameEvent {
    LGEventAddHero(int factoryID, int heroID) : mFactoryID(factoryID), mHeroID(heroID) {}
    int mFactoryID;
    int mHeroID;
};

struct LGEventMergeHero : Veltrix::GameEvent {
    // The event owns its list of removed ids, so the caller's vector may change or go away
    // afterwards. Merging heroes 4 and 5 into hero 9 in factory 1 is `LGEventMergeHero(1, 9, {4,
    // 5})`.
    LGEventMergeHero(int factoryID, int newHeroID, std::vector<int> delHeroIds)
        : mFactoryID(factoryID), mNewHeroID(newHeroID), mDelHeroIds(std::move(delHeroIds)) {}
    int mFactoryID;
    int mNewHeroID;
    std::vector<int> mDelHeroIds;
};

struct LGEventReloadHero : Veltrix::GameEvent {
    LGEventReloadHero(int factoryID, int heroID, bool isCreate)
        : mFactoryID(factoryID), mHeroID(heroID), mIsCreate(isCreate) {}
    int mFactoryID;
    int mHeroID;
    bool mIsCreate;
};

// The count lets one event stand for several kills.
struct LGEventKillEnemy : Veltrix::GameEvent {
    explicit LGEventKillEnemy(int num) : mNum(num) {}
    int mNum;
};

struct UIEventHeroSelected : Veltrix::GameEvent {
    UIEventHeroSelected(int level, int index) : mLevel(level), mIndex(index) {}
    int mLevel;
    int mIndex;
};

// Names the hero level it is about, which `UIEventSummonHeroByAD` does not.
struct UIEventSummonCurLevelHeroByAD : Veltrix::GameEvent {
    explicit UIEventSummonCurLevelHeroByAD(int level) : mLevel(level) {}
    int mLevel;
};

struct LGEventKillBoss : Veltrix::GameEvent {};
struct LGEventUpgradeAttr : Veltrix::GameEvent {};
struct LGEventCollectForViewTrigger : Veltrix::GameEvent {};
struct UIEventSummonHeroByAD : Veltrix::GameEvent {};
struct UIEventEnterNextWorld : Veltrix::GameEvent {};
