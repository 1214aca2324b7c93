/*
 * Keeps the saved tutorial step together with the guide table row for it, which is reloaded
 * through the event that each step change broadcasts.
 */
#include "world/model/GuideMgr.h"

#include "data/Records.h"
#include "shell/events/WorldEvents.h"

using Veltrix::EventManager;

void GuideMgr::Init() {
    LoadGuide();
    EventManager::AddListener<LGEventGuideLVChange>(this, &GuideMgr::LoadGuide);
    IsEnabled() = true;
}

void GuideMgr::TriggerGuide(int conditionLevel, bool force) {
    // At step 3, a call with 3 moves on to 4 and a repeat does nothing; with `force`, a call with
    // 1 goes back to 2.
    if (force || mGuideLevel() == conditionLevel) ForceSetGuideLevel(conditionLevel + 1);
}

void GuideMgr::ForceSetGuideLevel(int level) {
    // Saved before the broadcast, because LoadGuide reads the level from the key and not from the
    // event.
    mKeyGuideLevel.SetVal(level);
    EventManager::Broadcast(LGEventGuideLVChange(level));
}

void GuideMgr::LoadGuide() {
    if (!RefGuide::cacheMap().empty()) mCurGuide = RefGuide::GetRef(mGuideLevel());
}

bool GuideMgr::IsCurrentAction(std::string_view actType) const {
    return mCurGuide && mCurGuide->ActType == actType;
}

bool GuideMgr::IsPastAction(std::string_view actType) const {
    const RefGuide* step = RefGuide::GetByActType(actType);
    return step && step->Index < mGuideLevel();
}
