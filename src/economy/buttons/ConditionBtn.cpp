/*
 * Draws a claim button from a check result and keeps that result, so that a later press knows
 * whether to claim or to ask for an ad. The shorter RefreshAD forms fill in diamonds or the daily
 * cap and end in the full one. A press made while an interstitial is due shows that instead and
 * claims nothing.
 */
#include "economy/buttons/ConditionBtn.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/DataMgr.h"
#include "shell/FrameworkUtil.h"

using namespace engine;
using MVArt::ConditionBtnArtView;

void ConditionBtnArtView::Describe(Fields<ConditionBtnArtView>& fields) {
    fields.Required("btnMain", &ConditionBtnArtView::btnMain);
    fields.Required("txtReward", &ConditionBtnArtView::txtReward);
    fields.Required("imgRewardType", &ConditionBtnArtView::imgRewardType);
    fields.Optional("goADInfo", &ConditionBtnArtView::goADInfo);
}

ConditionBtn::ConditionBtn(ConditionBtnArtView& artView) : AdButton(artView.btnMain.Get()), mArtView(&artView) {}

void ConditionBtn::RefreshAD(const CheckResult& checkResult, RewardType rewardType, double reward, bool forceDisableAD,
                             const AdPlacement& adType) {
    const DataMgr& data = DataMgr::Instance();
    const ConditionBtnArtView& art = *mArtView;
    mCheckResult = checkResult;
    mAdType = adType;
    art.imgRewardType->SetSprite(rewardType == RewardType::Diamond ? data.Sprite_Diamond() : data.Sprite_Coin());
    const bool isLocked = checkResult.mCheckStatus == CheckStatus::Fail_Locked;
    Object().SetActive(!isLocked);
    // A locked button is hidden, so its text, badge and state stay as they were until a later
    // refresh unlocks it.
    if (isLocked) return;

    const bool offersAd = NeedsAd() && !forceDisableAD && data.IsRewardADReady();
    art.txtReward->SetText(FrameworkUtil::ShortStr(reward));
    // The badge that says an ad pays for it is a decoration: the button offers the ad all the same.
    if (art.goADInfo) art.goADInfo->SetActive(offersAd);
    // NeedsAd knows nothing of forceDisableAD or of the ad's readiness, so this line is what keeps
    // a press from asking for an ad that is not on offer.
    art.btnMain->SetInteractable(checkResult.mSuccess || offersAd);
}

void ConditionBtn::RefreshAD(const CheckResult& checkResult, RewardType rewardType, double reward,
                             const AdPlacement& adType) {
    // The cap counts only during no-ads: with a limit of 5, the ad is withdrawn after 5 skips,
    // while a player without no-ads is not limited here.
    RefreshAD(checkResult, rewardType, reward, IsAtDailyCap(adType), adType);
}

void ConditionBtn::RefreshAD(const CheckResult& checkResult, double reward, bool forceDisableAD,
                             const AdPlacement& adType) {
    RefreshAD(checkResult, RewardType::Diamond, reward, forceDisableAD, adType);
}

void ConditionBtn::RefreshAD(const CheckResult& checkResult, double reward, const AdPlacement& adType) {
    RefreshAD(checkResult, RewardType::Diamond, reward, adType);
}
