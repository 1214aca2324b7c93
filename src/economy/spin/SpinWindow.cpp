/*
 * Runs the lucky wheel: a tap on the button draws a prize from SpinMgr, turns the wheel to its
 * sector, and pays when the wheel stops. Between the draw and the payment the prize waits in
 * mUnpaid, and a game save in that time pays it early. While the tween runs, both another spin and
 * the close button are refused.
 */
#include "economy/spin/SpinWindow.h"

#include "economy/spin/SpinMgr.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/util/Numbers.h"
#include "shell/DataMgr.h"
#include "shell/FrameworkUtil.h"
#include "shell/events/MoneyEvents.h"
#include "shell/events/ShellEvents.h"

using namespace engine;
using namespace MVArt;

void SpinArtWin::Describe(Fields<SpinArtWin>& fields) {
    fields.Required("btnSpin", &SpinArtWin::btnSpin);
    fields.Required("btnClose", &SpinArtWin::btnClose);
    fields.Required("spinParent", &SpinArtWin::spinParent);
}

void SpinItemArtView::Describe(Fields<SpinItemArtView>& fields) {
    fields.Required("imgIcon", &SpinItemArtView::imgIcon);
    fields.Required("txtCount", &SpinItemArtView::txtCount);
}

namespace {

constexpr float kSpinSecs = 3;
// Three whole turns, which make the spin visible without changing where it ends.
constexpr float kExtraDegrees = 3 * 360;

LGCoinFly FlightOf(const SpinInfo& prize, Vec3 start) {
    switch (prize.refSpin.RewardType) {
        case RewardType::BizPoint: return {CurrencyType::Biz, start, prize.refSpin.Value};
        case RewardType::Diamond: return {CurrencyType::Diamond, start, prize.refSpin.Value};
        // Coins fly without an amount, unlike the two currencies above.
        default: return LGCoinFly::Coins(start);
    }
}

}  // namespace

void SpinView::SetData(const SpinInfo& info, float degrees) {
    // Kept as a pointer into SpinMgr's list, and AngleOf finds the view again by that address.
    spinInfo = &info;
    angle = degrees;
    const SpinItemArtView& art = *mSpinItemArtView;
    art.Object().SetLocalEuler({0, 0, angle});
    art.Object().SetActive(true);

    const auto show = [&](Asset<Sprite> icon, std::string_view amount) {
        art.imgIcon->SetSprite(std::move(icon));
        art.txtCount->SetText(amount);
    };
    const DataMgr& data = DataMgr::Instance();
    // For TimeWarp this depends on the present income, which is why the list is filled again at
    // each opening.
    const double value = info.GetRewardValue();
    switch (info.refSpin.RewardType) {
        case RewardType::BizPoint: return show(data.Sprite_Biz(), Util::GeneralStr(value));
        case RewardType::Diamond: return show(data.Sprite_Diamond(), Util::GeneralStr(value));
        case RewardType::TimeWarp: return show(data.Sprite_Coin(), FrameworkUtil::ShortStr(value));
        default: return;
    }
}

void SpinView::Clear() {
    // Keeps a spare view from being matched to a prize by AngleOf.
    spinInfo = nullptr;
    mSpinItemArtView->Object().SetActive(false);
}

void SpinWindow::InitCtrl() {
    // The order of the children is the order of the sectors: the first child shows the first row.
    for (const auto& sector : mSpinArtWin->spinParent->Children())
        viewList.emplace_back(sector->Require<SpinItemArtView>());
    // Not only while open: the spin that an ad paid for must not be lost to a quick tap on the cross.
    mBtnSpin.emplace(*mSpinArtWin->btnSpin).mCommonEvent.Add(this, &SpinWindow::OnSpinClick);
    Veltrix::EventManager::AddListener<LGEventGameSave>(this, &SpinWindow::OnGameSave);
}

void SpinWindow::OnPreOpen() {
    RefreshList();
    RefreshBtn();
}

void SpinWindow::InitMsg() {
    OnClick(mSpinArtWin->btnClose, &SpinWindow::OnCloseClick);
}

void SpinWindow::RefreshList() {
    const std::vector<SpinInfo>& rows = SpinMgr::Instance().infoList;
    for (std::size_t i = 0; i < viewList.size(); ++i) {
        if (i < rows.size()) {
            // Spreads the rows evenly over the circle: with 8 rows, the one at index 2 sits at
            // -360 / 8 * 2 = -90 degrees. The division is never by 0, as i < rows.size() needs at
            // least one row.
            viewList[i].SetData(rows[i], -360.f / static_cast<float>(rows.size()) * static_cast<float>(i));
        } else {
            viewList[i].Clear();
        }
    }
}

void SpinWindow::RefreshBtn() {
    const SpinMgr& spins = SpinMgr::Instance();
    const int tickets = spins.mKeySpinADFreeNum.Val();
    const bool canPay = tickets > 0 || DataMgr::Instance().IsRewardADReady();
    mBtnSpin->RefreshAD(tickets, CommonAdType::CommonAD_Spin);
    // Needs a way to pay, a sector that can be won and a wheel at rest.
    mSpinArtWin->btnSpin->mBtnMain->SetInteractable(canPay && spins.CanSpin() && !tweener.Running());
}

void SpinWindow::OnSpinClick(bool isAD) {
    SpinMgr& spins = SpinMgr::Instance();
    if (tweener.Running() || !spins.CanSpin()) return;
    // A spin by ad leaves the free tickets alone.
    if (!isAD) spins.mKeySpinADFreeNum.SetVal(spins.mKeySpinADFreeNum.Val() - 1);

    // The dereference relies on the CanSpin check above: with a positive total the draw always
    // ends on a sector of the list.
    const SpinInfo& prize = *spins.GetSpinInfo(spins.GetSpinIndex());
    Log::Info("Get Spin: {}", prize.refSpin.Index);
    // Set before the wheel starts, so that a save at any moment of the turn finds the prize.
    mUnpaid = &prize;
    SceneObject& wheel = *mSpinArtWin->spinParent;
    // Subtracts the present rotation, as RotateBy is relative. For a sector at -90 on an unturned
    // wheel the turn is 90 - 0 + 1080 = 1170, which ends at 90 and brings the sector to 0. If the
    // next prize sits at -45, 45 - 90 + 1080 = 1035 ends at 45 past whole turns.
    const float turn = -AngleOf(prize) - wheel.LocalEuler().z + kExtraDegrees;
    tweener =
        Tween::RotateBy(wheel, {0, 0, turn}, kSpinSecs).OnComplete(this, [this, &prize] { OnWheelStopped(prize); });
    // Comes after the tween has been stored, since the button is disabled by tweener.Running().
    RefreshBtn();
}

float SpinWindow::AngleOf(const SpinInfo& prize) const {
    const auto sector = std::ranges::find(viewList, &prize, &SpinView::spinInfo);
    // A prize without a view counts as angle 0, so it is still paid though the wheel points
    // elsewhere.
    return sector == viewList.end() ? 0 : sector->angle;
}

void SpinWindow::OnWheelStopped(const SpinInfo& prize) {
    // Does nothing when a save has already paid during the turn; the coins still fly.
    Pay();
    Veltrix::EventManager::Broadcast(FlightOf(prize, Object().Position()));
    RefreshBtn();
}

/// The player is leaving, and may never see the wheel stop: the prize has to be saved with the spent ticket.
void SpinWindow::OnGameSave() {
    if (!mUnpaid) return;
    Pay();
    DataMgr::Instance().SaveData();
}

void SpinWindow::Pay() {
    // Empties mUnpaid before paying, so the save and the end of the turn cannot both pay the same
    // prize.
    if (mUnpaid) std::exchange(mUnpaid, nullptr)->GetReward();
}

void SpinWindow::OnCloseClick() {
    if (!tweener.Running()) CloseWindow();
}
