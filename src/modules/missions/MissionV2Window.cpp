/*
 * Lists the held missions and animates the change from a claimed mission to its successor. A claim
 * runs through MissionMgr, which refills the slot and then sends LGMissionReward; the window
 * answers by sliding the matching row out. When that slide ends the rows are refreshed, and the
 * row slides back in with the new mission. Until then mIsClaiming and mIsRemoved keep the row from
 * showing the successor early.
 */
#include "modules/missions/MissionV2Window.h"

#include "engine/locale/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/util/Format.h"
#include "shell/FrameworkUtil.h"
#include "shell/events/ModuleEvents.h"
#include "shell/events/MoneyEvents.h"

using namespace engine;
using namespace MVArt;
using FrameworkUtil::ShortStr;
using Veltrix::EventManager;

namespace {

constexpr float kSlideSecs = 0.5f;
constexpr int kFlyingIcons = 20;

void FlyReward(RewardType type, Vec3 from) {
    // A time warp is paid in coins, so coins are what flies.
    if (type == RewardType::TimeWarp) EventManager::Broadcast(LGCoinFly(CurrencyType::Coin, from, kFlyingIcons));
    if (type == RewardType::Diamond) EventManager::Broadcast(LGCoinFly(CurrencyType::Diamond, from, kFlyingIcons));
}

}  // namespace

void MissionArtWin::Describe(Fields<MissionArtWin>& fields) {
    fields.Required("btnClose", &MissionArtWin::btnClose);
    fields.Required("mRecycleListArtView", &MissionArtWin::mRecycleListArtView);
}

void MissionItemArtView::Describe(Fields<MissionItemArtView>& fields) {
    fields.Required("bg", &MissionItemArtView::bg);
    fields.Required("txtDesc", &MissionItemArtView::txtDesc);
    fields.Required("imgFill", &MissionItemArtView::imgFill);
    fields.Optional("txtProfress", &MissionItemArtView::txtProfress);
    fields.Required("btnComplete", &MissionItemArtView::btnComplete);
}

MissionListItemVH::MissionListItemVH(SceneObject& root)
    : ItemView(root), mItemView(&root.Require<MissionItemArtView>()), btnComplete(*mItemView->btnComplete) {
    // Remembers which mission the ad was asked for, since the row may be bound to another one by
    // the time the ad is over.
    btnComplete.mAdRequested.Add(this, [this] { mAdMission = mMissionInfo; });
    btnComplete.mCommonEvent.Add(this, &MissionListItemVH::OnCompleteClick);
}

void MissionListItemVH::SetData(const MissionListItemVM& item) {
    mMissionInfo = item.mMissionInfo;
    // The slot holds its next mission already, which is not to be seen leaving.
    if (mIsClaiming || (mIsRemoved && mSlide.Running())) return;
    Refresh();
    // Clearing the flag makes the entrance play once per removal and lets taps through again.
    if (std::exchange(mIsRemoved, false)) {
        // The row left towards +offsetBgX and comes back from the opposite side: with an offset of
        // 800 it exits at 800 and enters from -800.
        mItemView->bg->Object().SetLocalPosition({-offsetBgX, 0, 0});
        SlideTo(0);
    }
}

void MissionListItemVH::RemoveMissionItem(std::function<void()> onRemove) {
    mIsRemoved = true;
    SlideTo(offsetBgX).OnComplete(this, std::move(onRemove));
}

Tween MissionListItemVH::SlideTo(float x) {
    // Stops an earlier slide so that two tweens do not pull the same object in different
    // directions.
    mSlide.Kill();
    mSlide = Tween::MoveLocal(mItemView->bg->Object(), {x, 0, 0}, kSlideSecs);
    return mSlide;
}

void MissionListItemVH::Refresh() {
    const MissionItemArtView& art = *mItemView;
    const MissionInfo& mission = *mMissionInfo;
    // A slot that could not be refilled hides its row, although its old figures are still stored.
    Root().SetActive(!mission.IsFree());

    const std::string target = ShortStr(mission.mKeyTarget.Val());
    art.txtDesc->SetText(Util::Format(Translate(mission.mKeyDesc.Val()), target));
    art.imgFill->SetFillAmount(mission.Fill());
    if (art.txtProfress) art.txtProfress->SetText(ShortStr(mission.mKeyData.Val()) + "/" + target);

    constexpr auto kPlacement = CommonAdType::CommonAD_MissionSkip;
    // Skipping by ad is off when the configuration forbids it or the daily cap for this placement
    // is reached.
    const bool withoutAd = !MissionMgr::Instance().mMissionCfg.mUserAD || AdButton::IsAtDailyCap(kPlacement);
    btnComplete.RefreshAD(mission.CanComplete(), mission.mKeyRewardType.Val(), mission.mKeyReward.Val(), withoutAd,
                          kPlacement);
}

void MissionListItemVH::OnCompleteClick(bool isAD) {
    // A second tap on a leaving row would claim the slot's next mission, finished or not.
    if (!isAD && mIsRemoved) return;
    MissionInfo& mission = isAD ? *mAdMission : *mMissionInfo;
    // Has to come before the claim, which refills the slot and so replaces its reward type.
    FlyReward(mission.mKeyRewardType.Val(), btnComplete.Object().Position());
    // The refill can change the slot's progress and trigger a refresh before LGMissionReward has
    // set mIsRemoved; this flag covers that gap.
    mIsClaiming = true;
    MissionMgr::Instance().OnCompleteMission(mission);
    mIsClaiming = false;
}

void MissionV2Window::InitCtrl() {
    AttachList(*mMissionArtWin->mRecycleListArtView);
}

void MissionV2Window::InitMsg() {
    OnClick(mMissionArtWin->btnClose, &MissionV2Window::OnCloseClick);
    Listen<LGMissionChange>(&MissionV2Window::RefreshRows);
    Listen<LGMissionReward>(&MissionV2Window::OnMissionReward);
}

void MissionV2Window::ShowItems() {
    std::vector<MissionListItemVM> items;
    // Each item refers to the slot itself, so a refilled slot keeps its row and only the contents
    // change.
    for (MissionInfo* mission : MissionMgr::Instance().mActivedMissionList()) items.push_back({mission});
    mAdapter->SetItems(std::move(items));
}

void MissionV2Window::OnMissionReward(const LGMissionReward& event) {
    for (MissionListItemVH* row : mAdapter->VisibleViews()) {
        // The event names a slot and not a mission, because the slot may already hold the next
        // one. The refresh waits for the end of the slide.
        if (row->MissionIndex() == event.mMissionIndex) row->RemoveMissionItem([this] { RefreshRows(); });
    }
}

void MissionV2Window::OnCloseClick() {
    Log::Info("OnCloseClick");
    CloseWindow();
}
