#pragma once

#include <string_view>

#include "data/CfgKey.h"
#include "engine/core/Enum.h"
#include "framework/ModuleSwitch.h"
#include "framework/Singleton.h"

struct RefGuide;

/// The tutorial's steps, by their numbers.
NAMED_ENUM(GuideType, ClickBlock = 1, UnlockBlock, ClickBox, ClickProducer, UpgradeProducer, ClickFreeBox);

/// Keeps the tutorial's step. Each view shows its own finger while the step is its own, and moves the step on.
class GuideMgr : public LogicSingleton<GuideMgr>, public ModuleSwitch<GuideMgr> {
public:
    void Init() override;
    void Clear() {}

    int mGuideLevel() const { return mKeyGuideLevel.Val(); }
    bool IsAt(GuideType step) const { return mGuideLevel() == static_cast<int>(step); }

    /// Moves on to the step after `conditionLevel`, when that is the current one or `force` is set.
    void TriggerGuide(int conditionLevel, bool force = false);
    void TriggerGuide(GuideType step) { TriggerGuide(static_cast<int>(step)); }
    void StepGuide() { ForceSetGuideLevel(mGuideLevel() + 1); }
    void ForceSetGuideLevel(int level);

    /// Whether the guide table gives the current step that action.
    template <engine::NamedEnum E>
    bool IsGuideByType(E actType) const {
        return IsCurrentAction(engine::EnumName(actType));
    }

    /// Whether the guide table's first step with that action is over.
    template <engine::NamedEnum E>
    bool IsGuideGreaterThan(E actType) const {
        return IsPastAction(engine::EnumName(actType));
    }

private:
    void LoadGuide();
    bool IsCurrentAction(std::string_view actType) const;
    bool IsPastAction(std::string_view actType) const;

    Veltrix::IntCfgKey mKeyGuideLevel{"Global_GuideLevel", 1};
    const RefGuide* mCurGuide = nullptr;
};
