/*
 * Keeps a list of test and action pairs and, while switched on, runs through it at each tick of a
 * one-second countdown.
 */
#pragma once

#include <functional>
#include <vector>

#include "framework/CountDown.h"
#include "framework/ModuleSwitch.h"
#include "framework/Singleton.h"

struct AutoActionItem {
    std::function<bool()> mCanRun;
    std::function<void()> mRun;
};

/// While it is running, does once a second each of its actions whose test passes.
class AutoMgr : public LogicSingleton<AutoMgr>, public ModuleSwitch<AutoMgr> {
public:
    void Init() override { IsEnabled() = true; }
    void LogicUpdate();
    void FixedLogicUpdate();

    void AddAction(std::function<bool()> canRun, std::function<void()> run);
    // Drops the actions but leaves mIsRunning as it is.
    void Clear() { mAutoActionItems.clear(); }
    void ToggleRunning() { mIsRunning = !mIsRunning; }

    // Starts off: LogicUpdate does not advance the countdown until this is true.
    bool mIsRunning = false;

private:
    std::vector<AutoActionItem> mAutoActionItems;
    Veltrix::CountDown mRunProcess{1, [this] { FixedLogicUpdate(); }};
};
