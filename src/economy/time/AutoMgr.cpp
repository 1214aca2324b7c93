#include "economy/time/AutoMgr.h"

void AutoMgr::LogicUpdate() {
    if (mIsRunning) mRunProcess.Tick();
}

void AutoMgr::FixedLogicUpdate() {
    // A copy, since an action may change the list.
    for (const AutoActionItem& item : std::vector(mAutoActionItems)) {
        if (item.mCanRun()) item.mRun();
    }
}

void AutoMgr::AddAction(std::function<bool()> canRun, std::function<void()> run) {
    mAutoActionItems.push_back({std::move(canRun), std::move(run)});
}
