/*
 * Holds one growing sum, shows it as short text turned to the camera, and on a tap pays it into
 * the coins before the object goes back to the pool.
 */
#include "world/view/SeatTip.h"

#include "engine/ui/Label.h"
#include "framework/ObjectPool.h"
#include "framework/engine/CameraMgr.h"
#include "shell/CoinMgr.h"
#include "shell/FrameworkUtil.h"
#include "world/view/Factory.h"
#include "world/view/GameViewMgr.h"

using namespace engine;

namespace K417Hospital {

void SeatTip::Describe(Fields<SeatTip>& fields) {
    fields.Required("mTxtTip", &SeatTip::mTxtTip);
}

void SeatTip::SetTip(double amount) {
    mTipReward = BaseMoney::Bounded(amount);
    RefreshView();
}

void SeatTip::RefreshView() {
    mTxtTip->SetText(FrameworkUtil::ShortStr(mTipReward));
    Veltrix::CameraMgr::Instance().LookCamera(mTxtTip->Object());
}

void SeatTip::OnClicked() {
    CoinMgr::Instance().AddCoin(mTipReward);
    GameViewMgr::Instance().mCurFacView->ShowEarn(Object().Position(), mTipReward);
    // Recycling comes last, since the position and the amount are still read above.
    ObjectPool::Instance().Recycle(Object());
}

}  // namespace K417Hospital
