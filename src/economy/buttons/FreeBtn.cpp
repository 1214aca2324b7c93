/*
 * Draws a buy button from a check result and offers an ad when the coins are short. The short
 * RefreshAD reacts to a change of status: it draws the button without the ad at once, and starts a
 * routine that draws it again a second later with the ad allowed. The long one draws
 * unconditionally and stores the result that NeedsAd and the next comparison use.
 */
#include "economy/buttons/FreeBtn.h"

#include "economy/ads/AdTriggerMgr.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/CoDelegator.h"
#include "shell/DataMgr.h"
#include "shell/FrameworkUtil.h"

using namespace engine;
using MVArt::FreeBtnArtView;

namespace {

// The arguments are taken by value because the routine outlives the call that started it.
Routine OfferAdSoon(Handle<FreeBtn> button, CheckResult checkResult, double cost, AdPlacement adType) {
    co_await Seconds(1);
    // The call with the flag is needed: the short form would find the status unchanged and return.
    // The cap is read after the wait, so it is up to date.
    if (button) button->RefreshAD(checkResult, cost, AdButton::IsAtDailyCap(adType), adType);
}

bool CanOfferAd() {
    const DataMgr& data = DataMgr::Instance();
    return !data.IsIgnoreRewardAD() && data.IsRewardADReady();
}

}  // namespace

void FreeBtnArtView::Describe(Fields<FreeBtnArtView>& fields) {
    fields.Required("btnMain", &FreeBtnArtView::btnMain);
    fields.Optional("txtSubDesc", &FreeBtnArtView::txtSubDesc);
    fields.Optional("txtCost", &FreeBtnArtView::txtCost);
    fields.Optional("goCurrency", &FreeBtnArtView::goCurrency);
    fields.Optional("goADInfo", &FreeBtnArtView::goADInfo);
    fields.Optional("txtAdDesc", &FreeBtnArtView::txtAdDesc);
}

FreeBtn::FreeBtn(FreeBtnArtView& artView) : AdButton(artView.btnMain.Get()), mFreeBtnArtView(&artView) {
    if (artView.txtSubDesc) artView.txtSubDesc->Object().SetActive(false);
}

void FreeBtn::RefreshAD(const CheckResult& checkResult, double cost, bool forceDisableAD, const AdPlacement& adType) {
    mCheckResult = checkResult;
    mAdType = adType;
    const bool isLocked = checkResult.mCheckStatus == CheckStatus::Fail_Locked;
    Object().SetActive(!isLocked);
    if (isLocked) return;

    const FreeBtnArtView& art = *mFreeBtnArtView;
    const bool isMax = checkResult.mCheckStatus == CheckStatus::Fail_MAX;
    const std::string costText = isMax ? Translate("Max") : FrameworkUtil::ShortStr(cost);
    // At the maximum the status is not a lack of coins, so no ad is offered beside the "Max" text.
    const bool offersAd = NeedsAd() && !forceDisableAD && CanOfferAd();
    if (art.txtCost) art.txtCost->SetText(costText);
    if (art.txtAdDesc && offersAd) art.txtAdDesc->SetText(costText);
    if (art.goCurrency) art.goCurrency->SetActive(!isMax);
    // The badge that says an ad pays for it is a decoration: the button offers the ad all the same.
    if (art.goADInfo) art.goADInfo->SetActive(offersAd);
    art.btnMain->SetInteractable(checkResult.mSuccess || offersAd);
}

void FreeBtn::RefreshAD(const CheckResult& checkResult, double cost, const AdPlacement& adType) {
    // Returning before the Stop lets a waiting offer finish its second even if the owner refreshes
    // every frame.
    if (checkResult.mCheckStatus == mCheckResult.mCheckStatus) return;
    // An offer still waiting holds the old result and would draw it over the new one.
    mDelayRoutine.Stop();
    RefreshAD(checkResult, cost, true, adType);
    if (NeedsAd()) mDelayRoutine = CoDelegator::RunRoutine(OfferAdSoon(this, checkResult, cost, adType));
}

bool FreeBtn::AcceptPress() {
    if (ShowDueInterstitial()) return false;
    if (AdTriggerMgr::IsEnabled()) AdTriggerMgr::Instance().IncClickCount();
    return true;
}
