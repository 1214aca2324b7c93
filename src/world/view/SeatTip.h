#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace K417Hospital {

/// The tips left at a station, which pile up until they are tapped. It is pooled.
class SeatTip : public engine::Component {
public:
    static void Describe(engine::Fields<SeatTip>& fields);

    void SetTip(double amount);
    void IncTip(double amount) { SetTip(mTipReward + amount); }
    double mTipVal() const { return mTipReward; }
    void RefreshView();

    /// Pays out, and goes back to the pool.
    void OnClicked();

    engine::Handle<engine::Label> mTxtTip;

private:
    double mTipReward = 0;
};

}  // namespace K417Hospital
