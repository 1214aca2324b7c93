/*
 * Fills a window with two lists of shop items, time warps and boosts, and buys the item whose row
 * is clicked. Each opening reads ShopMgr anew through SetSection, which pairs items with row views
 * and copies more rows from a template when there are too few. A view keeps its item from SetData
 * until ClearData, and its button leads through OnClick to ShopItemInfo::Buy.
 */
#include "economy/shop/ShopV2Window.h"

#include "economy/shop/ShopMgr.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/FrameworkUtil.h"
#include "shell/events/MoneyEvents.h"
#include "shell/ui/MsgTipWindow.h"

using namespace engine;
using namespace MVArt;

void ShopArtWin::Describe(Fields<ShopArtWin>& fields) {
    fields.Required("btnClose", &ShopArtWin::btnClose);
    fields.Optional("txtTimeTitle", &ShopArtWin::txtTimeTitle);
    fields.Required("mTimeItemTemplate", &ShopArtWin::mTimeItemTemplate);
    fields.Optional("txtBoostTitle", &ShopArtWin::txtBoostTitle);
    fields.Required("mBoostItemTemplate", &ShopArtWin::mBoostItemTemplate);
}

void ShopItemArtView::Describe(Fields<ShopItemArtView>& fields) {
    fields.Required("txtTitle", &ShopItemArtView::txtTitle);
    fields.Optional("imgIcon", &ShopItemArtView::imgIcon);
    fields.Required("txtMul", &ShopItemArtView::txtMul);
    fields.Required("button", &ShopItemArtView::button);
    fields.Required("txtCost", &ShopItemArtView::txtCost);
}

// The click handler is added once here and reads the current item at click time, so SetData can
// give the row another item without subscribing again.
ShopItemView::ShopItemView(ShopItemArtView& artView) : mShopItemArtView(&artView) {
    artView.button->OnClick.Add(this, &ShopItemView::OnClick);
}

void ShopItemView::SetData(ShopItemInfo& item) {
    mShopItemInfo = &item;
    const ShopItemArtView& art = *mShopItemArtView;
    const RefShop& row = item.mRefShop;
    art.Object().SetActive(true);
    art.txtCost->SetText(std::to_string(row.Cost));
    if (row.RewardType == RewardType::TimeWarp) {
        art.txtMul->SetTerm(row.Desc);
        art.txtTitle->SetText(FrameworkUtil::ShortStr(item.mGoldReward()));
    } else {
        // The fixed text fits because the only other section this window fills is
        // RewardType::Boost, which doubles the profit.
        art.txtMul->SetText("X2");
        art.txtTitle->SetTerm(row.Desc);
    }
}

void ShopItemView::ClearData() {
    // OnClick uses the item without a null test, so a row without an item must stay hidden.
    mShopItemArtView->Object().SetActive(false);
    mShopItemInfo = nullptr;
}

void ShopItemView::OnClick() {
    // Buy makes the same test, but testing here first gives the player this toast instead of its
    // general one.
    if (!mShopItemInfo->mCanUnlocked()) {
        if (auto* toast = MsgTipWindow::Find()) toast->ShowTip("Not much diamonds");
        return;
    }
    mShopItemInfo->Buy();
    if (mShopItemInfo->mRefShop.RewardType == RewardType::TimeWarp) {
        const Vec3 start = mShopItemArtView->button->Object().Position();
        Veltrix::EventManager::Broadcast(LGCoinFly::Coins(start));
    }
}

void ShopV2Window::InitCtrl() {
    // The templates are only copied from; they are not rows themselves.
    mShopArtWin->mTimeItemTemplate->SetActive(false);
    mShopArtWin->mBoostItemTemplate->SetActive(false);
}

void ShopV2Window::OnPreOpen() {
    SetSection(RewardType::TimeWarp, *mShopArtWin->mTimeItemTemplate, mTimeViewList);
    SetSection(RewardType::Boost, *mShopArtWin->mBoostItemTemplate, mBoostViewList);
}

void ShopV2Window::InitMsg() {
    OnClick(mShopArtWin->btnClose, &ShopV2Window::OnCloseClick);
}

void ShopV2Window::SetSection(RewardType type, const SceneObject& rowTemplate, Views& views) {
    const std::vector<ShopItemInfo*> items = ShopMgr::Instance().GetTypeList(type);
    Log::Info("SetData infos:{}", items.size());
    // Rows are reused and never removed: after an opening with 5 items, one with 3 fills the first
    // three and clears the other two.
    while (views.size() < items.size()) {
        SceneObject& row = SceneObject::Instantiate(rowTemplate, rowTemplate.Parent());
        views.push_back(std::make_unique<ShopItemView>(row.Require<ShopItemArtView>()));
    }
    for (std::size_t i = 0; i < views.size(); ++i) {
        if (i < items.size()) {
            views[i]->SetData(*items[i]);
        } else {
            views[i]->ClearData();
        }
    }
}

void ShopV2Window::OnCloseClick() {
    Log::Info("OnCloseClick");
    CloseWindow();
}
