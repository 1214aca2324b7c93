#pragma once

#include "world/agents/Agent.h"

namespace K417Hospital {

NAMED_ENUM(InvestorState, Idle, Wait, Move);

/// A visitor who walks in every minute or so, and waits a little to be tapped for a gift.
class Investor : public Agent<InvestorState> {
public:
    static void Describe(engine::Fields<Investor>& fields);

    Investor();

    void SetData(Factory& factory);
    void LogicUpdate();

    InvestorState mInvestorState() const { return RecordedState(); }
    /// Begins a visit now, unless one is under way.
    void GoToTarget();
    /// The gift was taken: it is back at its start at once.
    void Success();
    float GetMoveSpeed() override;

    engine::Handle<engine::SceneObject> mFlashVfxGo;  ///< The sparkle that shows while it waits.

private:
    void Idle_EnterState();
    void Idle_SuperUpdate();
    void Move_EnterState();
    void Wait_EnterState();
    void Wait_SuperUpdate();

    float mPassTime = 0;
    float mShowTime = 0;  ///< Seconds of idling before the next visit.
};

}  // namespace K417Hospital
