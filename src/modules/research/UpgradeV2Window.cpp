/*
 * Fills the research window and its rows. ShowItems turns the current tab's research into items
 * for the adapter, and SetData draws one item into a row. A click on upgrade or a rewarded ad
 * raises the level through UpgradeInfo, and the change comes back to the window as
 * LGEventResearchRefresh, so the click handlers draw nothing themselves.
 */
#include "modules/research/UpgradeV2Window.h"

#include "engine/locale/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/util/Format.h"
#include "shell/DataMgr.h"
#include "shell/FrameworkUtil.h"
#include "shell/events/ModuleEvents.h"
#include "shell/events/MoneyEvents.h"
#include "world/model/FactoryMgr.h"

using namespace engine;
using namespace MVArt;

void UpgradeArtWin::Describe(Fields<UpgradeArtWin>& fields) {
    fields.Required("btnClose", &UpgradeArtWin::btnClose);
    fields.Required("btnCommon", &UpgradeArtWin::btnCommon);
    fields.Required("btnEpic", &UpgradeArtWin::btnEpic);
    fields.Required("mRecycleListArtView", &UpgradeArtWin::mRecycleListArtView);
    fields.Required("mEmptyGO", &UpgradeArtWin::mEmptyGO);
}

void UpgradeItemArtView::Describe(Fields<UpgradeItemArtView>& fields) {
    fields.Required("imgOver", &UpgradeItemArtView::imgOver);
    fields.Required("imgIcon", &UpgradeItemArtView::imgIcon);
    fields.Required("txtLv", &UpgradeItemArtView::txtLv);
    fields.Required("txtName", &UpgradeItemArtView::txtName);
    fields.Required("txtDesc", &UpgradeItemArtView::txtDesc);
    fields.Required("imgFill", &UpgradeItemArtView::imgFill);
    fields.Required("txtFill", &UpgradeItemArtView::txtFill);
    fields.Required("btnUpgrade", &UpgradeItemArtView::btnUpgrade);
    fields.Required("txtCost", &UpgradeItemArtView::txtCost);
    fields.Required("imgCost", &UpgradeItemArtView::imgCost);
    fields.Required("btnFree", &UpgradeItemArtView::btnFree);
    fields.Required("txtFreeCount", &UpgradeItemArtView::txtFreeCount);
}

UpgradeListItemVH::UpgradeListItemVH(SceneObject& root)
    : ItemView(root), mItemView(&root.Require<UpgradeItemArtView>()) {
    // The handlers are added once and read mData at the click, so a row given other research by
    // SetData needs no new wiring.
    mItemView->btnUpgrade->OnClick.Add(this, &UpgradeListItemVH::OnUpgradeClick);
    mItemView->btnFree->OnClick.Add(this, &UpgradeListItemVH::OnFreeClick);
}

void UpgradeListItemVH::SetData(const UpgradeListItemVM& item) {
    mData = item.mData;
    const RefUpgrade& row = mData->mRefUpgrade;
    mItemView->txtName->SetTerm(row.Name);
    mItemView->imgIcon->SetSprite(row.ProjectIcon());
    // Describes the effect of a single level, whereas txtFill shows the sum so far.
    mItemView->txtDesc->SetText(Util::Format(Translate(row.Desc), mData->GetProfitStr(1)));
    ShowLevel();
    ShowOffer();
}

void UpgradeListItemVH::ShowLevel() {
    const int level = mData->Level();
    mItemView->txtLv->SetText(Util::Format(Translate("LV {0}"), level));
    mItemView->imgFill->SetFillAmount(mData->LvProgress());
    // At level 0 the text stays empty instead of reading "+0%".
    mItemView->txtFill->SetText(level == 0 ? "" : mData->GetProfitStr(level));
}

// At the top level imgOver replaces the upgrade button, and CanUpgrade fails with Fail_MAX, which
// hides the free button too. An epic row short of diamonds fails with Fail_DiamondNotEnough, so it
// gets no free offer either.
void UpgradeListItemVH::ShowOffer() {
    const UpgradeItemArtView& art = *mItemView;
    const DataMgr& data = DataMgr::Instance();
    art.imgOver->Object().SetActive(mData->IsMax());
    art.btnUpgrade->Object().SetActive(!mData->IsMax());
    art.btnUpgrade->SetInteractable(mData->CanUpgrade().mSuccess);
    art.txtCost->SetText(FrameworkUtil::ShortStr(mData->UpCost()));
    art.imgCost->SetSprite(mData->mRefUpgrade.UpgradeType == UpgradeType::Common ? data.Sprite_Coin()
                                                                                 : data.Sprite_Diamond());
    art.btnFree->Object().SetActive(mData->CanFreeUpgradeCount());
    art.txtFreeCount->SetText(Util::Format(Translate("level+{0}"), 1));
}

void UpgradeListItemVH::OnUpgradeClick() {
    // Upgrade pays without looking at the balance, which may have changed since the button was
    // drawn, so the check is made again here.
    if (mData->CanUpgrade().mSuccess) mData->Upgrade();
}

void UpgradeListItemVH::OnFreeClick() {
    // By the end of the ad this row may show other research.
    DataMgr::Instance().ShowRewardAD(CommonAdType::CommonAD_UpgradeLabs, [pressed = mData] {
        // OnSuccessUpgrade takes no payment and does nothing at the top level, so levels gained
        // during the ad cannot push it past the maximum.
        if (pressed) pressed->OnSuccessUpgrade();
    });
}

void UpgradeV2Window::InitCtrl() {
    AttachList(*mUpgradeArtWin->mRecycleListArtView);
    MarkTab();
}

void UpgradeV2Window::InitMsg() {
    CloseOnClick(mUpgradeArtWin->btnClose);
    OnClick(mUpgradeArtWin->btnCommon, [this] { SelectTab(UpgradeType::Common); });
    OnClick(mUpgradeArtWin->btnEpic, [this] { SelectTab(UpgradeType::Epic); });
    // Diamonds decide whether an epic row can be bought, so its button must follow them.
    Listen<LGDiamondChange>(&UpgradeV2Window::RefreshRows);
    Listen<LGEventResearchRefresh>(&UpgradeV2Window::RefreshRows);
}

void UpgradeV2Window::ShowItems() {
    std::vector<UpgradeListItemVM> items;
    for (UpgradeInfo* upgrade : UpgradeMgr::Instance().GetTypeList(mUpgradeType, FactoryMgr::Instance().CurFacID()))
        items.push_back({upgrade});
    // Exactly one of the placeholder and the list is active.
    mUpgradeArtWin->mEmptyGO->SetActive(items.empty());
    mAdapter->Object().SetActive(!items.empty());
    mAdapter->SetItems(std::move(items));
}

void UpgradeV2Window::MarkTab() {
    // The button of the open tab cannot be pressed, while the other one can.
    mUpgradeArtWin->btnCommon->SetInteractable(mUpgradeType != UpgradeType::Common);
    mUpgradeArtWin->btnEpic->SetInteractable(mUpgradeType != UpgradeType::Epic);
}

void UpgradeV2Window::SelectTab(UpgradeType type) {
    // The type is set first because MarkTab and ShowItems read it. Scrolling comes last so that it
    // applies to the new tab's list.
    mUpgradeType = type;
    MarkTab();
    RefreshItems();
    mAdapter->ScrollTo(0);
}
