/*
 * Fills the shop's slots from the item table and sends clicks on to the items. InitCtrl pairs each
 * button with an item ID and a function that writes its texts; InitMsg then wires the buttons from
 * that list, so the list must be filled first. Refresh walks the same list whenever the window
 * opens, regains focus or hears that the shop or the diamonds changed. Buying goes through the
 * item itself, and the window learns of the result by event.
 */
#include "economy/shop/PurchaseWindow.h"

#include "economy/shop/ShopMgr.h"
#include "economy/shop/ShopSlot.h"
#include "engine/ui/Label.h"
#include "framework/util/Numbers.h"
#include "shell/FrameworkUtil.h"
#include "shell/events/EconomyEvents.h"
#include "shell/events/MoneyEvents.h"
#include "world/model/FactoryMgr.h"

using namespace engine;
using namespace MVArt;

void ZumPurchaseItem1ArtView::Describe(Fields<ZumPurchaseItem1ArtView>& fields) {
    fields.Required("mBtnMain", &ZumPurchaseItem1ArtView::mBtnMain);
    fields.Required("mTxtCost", &ZumPurchaseItem1ArtView::mTxtCost);
    fields.Required("mTxtTitle", &ZumPurchaseItem1ArtView::mTxtTitle);
    fields.Required("mTxtSubTitle", &ZumPurchaseItem1ArtView::mTxtSubTitle);
}

void ZumPurchaseItem2ArtView::Describe(Fields<ZumPurchaseItem2ArtView>& fields) {
    fields.Required("mBtnMain", &ZumPurchaseItem2ArtView::mBtnMain);
    fields.Required("mTxtCost", &ZumPurchaseItem2ArtView::mTxtCost);
    fields.Required("mTxtReward", &ZumPurchaseItem2ArtView::mTxtReward);
}

// All widgets are required, and the code below dereferences them without tests.
void ZumPurchaseArtWin::Describe(Fields<ZumPurchaseArtWin>& fields) {
    fields.Required("mBtnClose", &ZumPurchaseArtWin::mBtnClose);
    fields.Required("mBtnAllProfit", &ZumPurchaseArtWin::mBtnAllProfit);
    fields.Required("mTxtAllProfitCost", &ZumPurchaseArtWin::mTxtAllProfitCost);
    fields.Required("mTxtAllProfitTitle", &ZumPurchaseArtWin::mTxtAllProfitTitle);
    fields.Required("mBtnBoxOffer1", &ZumPurchaseArtWin::mBtnBoxOffer1);
    fields.Required("mTxtBoxOffer1Cost", &ZumPurchaseArtWin::mTxtBoxOffer1Cost);
    fields.Required("mTxtBoxOffer1SmallCount", &ZumPurchaseArtWin::mTxtBoxOffer1SmallCount);
    fields.Required("mTxtBoxOffer1DiamondCount", &ZumPurchaseArtWin::mTxtBoxOffer1DiamondCount);
    fields.Required("mTxtBoxOffer1Title", &ZumPurchaseArtWin::mTxtBoxOffer1Title);
    fields.Required("mBtnBoxOffer2", &ZumPurchaseArtWin::mBtnBoxOffer2);
    fields.Required("mTxtBoxOffer2Cost", &ZumPurchaseArtWin::mTxtBoxOffer2Cost);
    fields.Required("mTxtBoxOffer2BigCount", &ZumPurchaseArtWin::mTxtBoxOffer2BigCount);
    fields.Required("mTxtBoxOffer2SmallCount", &ZumPurchaseArtWin::mTxtBoxOffer2SmallCount);
    fields.Required("mTxtBoxOffer2DiamondCount", &ZumPurchaseArtWin::mTxtBoxOffer2DiamondCount);
    fields.Required("mTxtBoxOffer2Title", &ZumPurchaseArtWin::mTxtBoxOffer2Title);
    fields.Required("mCash1", &ZumPurchaseArtWin::mCash1);
    fields.Required("mCash2", &ZumPurchaseArtWin::mCash2);
    fields.Required("mCash3", &ZumPurchaseArtWin::mCash3);
    fields.Required("mEquip1", &ZumPurchaseArtWin::mEquip1);
    fields.Required("mEquip2", &ZumPurchaseArtWin::mEquip2);
    fields.Required("mZumPurchaseItem2ArtView", &ZumPurchaseArtWin::mZumPurchaseItem2ArtView);
    fields.Required("mGoRelatedSkin", &ZumPurchaseArtWin::mGoRelatedSkin);
}

namespace {

// Stands wherever the window has no figure to write, such as the cost of the offers and diamond
// packs.
constexpr std::string_view kNothing = "-";

// The cast to float is exact for whole numbers up to 16,777,216.
void SetNumber(Label& label, int number) {
    label.SetText(Util::GeneralStr(static_cast<float>(number)));
}

// Picks one count out of the item's ValueParam by pointer to member, so one function serves boxes
// and diamonds alike. If the parameter does not parse, the label gets a dash.
void SetOfferCount(Label& label, const ShopItemInfo& item, int BoxOfferContents::*part) {
    const auto contents = BoxOfferContents::Parse(item.mRefShop.ValueParam);
    if (contents) {
        // Unary * binds tighter than .*, so this reads the member of the parsed contents.
        SetNumber(label, *contents.*part);
    } else {
        label.SetText(kNothing);
    }
}

void SetAllProfit(const ZumPurchaseArtWin& art, const ShopItemInfo& item) {
    art.mTxtAllProfitTitle->SetTerm(item.mRefShop.Desc);
    art.mTxtAllProfitCost->SetText(kNothing);
}

// Shows small boxes and diamonds only; the second offer has a label for big boxes as well.
void SetBoxOffer1(const ZumPurchaseArtWin& art, const ShopItemInfo& item) {
    art.mTxtBoxOffer1Title->SetTerm(item.mRefShop.Desc);
    art.mTxtBoxOffer1Cost->SetText(kNothing);
    SetOfferCount(*art.mTxtBoxOffer1SmallCount, item, &BoxOfferContents::smallBoxes);
    SetOfferCount(*art.mTxtBoxOffer1DiamondCount, item, &BoxOfferContents::diamonds);
}

void SetBoxOffer2(const ZumPurchaseArtWin& art, const ShopItemInfo& item) {
    art.mTxtBoxOffer2Title->SetTerm(item.mRefShop.Desc);
    art.mTxtBoxOffer2Cost->SetText(kNothing);
    SetOfferCount(*art.mTxtBoxOffer2BigCount, item, &BoxOfferContents::bigBoxes);
    SetOfferCount(*art.mTxtBoxOffer2SmallCount, item, &BoxOfferContents::smallBoxes);
    SetOfferCount(*art.mTxtBoxOffer2DiamondCount, item, &BoxOfferContents::diamonds);
}

void SetGold(const ZumPurchaseItem1ArtView& art, const ShopItemInfo& item) {
    // The title is a computed coin amount, not the item's Desc, so it can differ from one Refresh
    // to the next.
    art.mTxtTitle->SetText(FrameworkUtil::ShortStr(ShopItemInfo::TimeWarpCoins()));
    art.mTxtSubTitle->SetText("");
    if (item.mIsFree()) {
        // "Free" is set as a term, while numbers and dashes are set as plain text.
        art.mTxtCost->SetTerm("Free");
    } else {
        SetNumber(*art.mTxtCost, item.mRefShop.Cost);
    }
}

void SetBoost(const ZumPurchaseItem1ArtView& art, const ShopItemInfo& item) {
    art.mTxtTitle->SetTerm(item.mRefShop.Desc);
    // Value is in seconds here and shown in minutes: 600 becomes "10m".
    art.mTxtSubTitle->SetText(fmt::format("{}m", item.mRefShop.Value / 60));
    SetNumber(*art.mTxtCost, item.mRefShop.Cost);
}

void SetBox(const ZumPurchaseItem1ArtView& art, const ShopItemInfo& item) {
    art.mTxtTitle->SetTerm(item.mRefShop.Desc);
    // The item counts are fixed terms chosen by reward type, not read from the table, so they have
    // to be kept in step with what the boxes hold.
    switch (item.mRefShop.RewardType) {
        case RewardType::BigBox: art.mTxtSubTitle->SetTerm("6 items"); break;
        case RewardType::SmallBox: art.mTxtSubTitle->SetTerm("2 items"); break;
        default: art.mTxtSubTitle->SetText(kNothing);
    }
    SetNumber(*art.mTxtCost, item.mRefShop.Cost);
}

void SetDiamonds(const ZumPurchaseItem2ArtView& art, const ShopItemInfo& item) {
    SetNumber(*art.mTxtReward, item.mRefShop.Value);
    art.mTxtCost->SetText(kNothing);
}

}  // namespace

void PurchaseWindow::BuyWithIndex(int itemID) {
    // An ID without an item is ignored, so a button may exist for a row that the table lacks.
    if (ShopItemInfo* item = ShopMgr::Instance().ShopInfoOfID(itemID)) item->Buy();
}

template <class Art>
void PurchaseWindow::AddSlot(const Handle<Button>& button, const Handle<Art>& art,
                             void (*setTexts)(const Art&, const ShopItemInfo&)) {
    // The ID follows from the position: the first slot gets 1, the next 2. Inserting or reordering
    // calls in InitCtrl therefore changes which item each later button sells.
    const int itemID = static_cast<int>(mSlots.size()) + 1;
    // The lambda copies the handle and the function pointer. A reference would dangle, since
    // InitCtrl passes some handles from temporary lists.
    mSlots.push_back({itemID, button, [=](const ShopItemInfo& item) { setTexts(*art, item); }});
}

// The order is the mapping to the table: 1 is the all-profit offer, 2 and 3 the box offers, 4 the
// coins, 5 and 6 the boosts, 7 and 8 the boxes, and from 9 on the diamond packs. It must run once
// only, as a second run would append slots with new IDs.
void PurchaseWindow::InitCtrl() {
    const ZumPurchaseArtWin& art = *mArtWin;
    AddSlot(art.mBtnAllProfit, mArtWin, SetAllProfit);
    AddSlot(art.mBtnBoxOffer1, mArtWin, SetBoxOffer1);
    AddSlot(art.mBtnBoxOffer2, mArtWin, SetBoxOffer2);
    AddSlot(art.mCash1->mBtnMain, art.mCash1, SetGold);
    for (const auto& view : {art.mCash2, art.mCash3}) AddSlot(view->mBtnMain, view, SetBoost);
    for (const auto& view : {art.mEquip1, art.mEquip2}) AddSlot(view->mBtnMain, view, SetBox);
    for (const auto& view : art.mZumPurchaseItem2ArtView) AddSlot(view->mBtnMain, view, SetDiamonds);
}

void PurchaseWindow::OnPreOpen() {
    Refresh();
    // The related offers show from factory 2 on; with ID 1 they are hidden. This is decided at
    // opening, not in Refresh.
    for (const auto& offer : mArtWin->mGoRelatedSkin) offer->SetActive(FactoryMgr::Instance().CurFacID() > 1);
}

void PurchaseWindow::InitMsg() {
    CloseOnClick(mArtWin->mBtnClose);
    // Captures the ID by value, so the handler does not depend on the slot's place in the vector.
    for (const Slot& slot : mSlots) OnClick(slot.button, [this, itemID = slot.itemID] { BuyWithIndex(itemID); });
    // Refresh skips the texts of items it cannot find, so it runs again once the shop reports that
    // it is initialised.
    Listen<LGEventShopInited>(&PurchaseWindow::Refresh);
    Listen<LGEventShopBuyItem>(&PurchaseWindow::Refresh);
    Listen<LGDiamondChange>(&PurchaseWindow::Refresh);
}

void PurchaseWindow::OnFocus(bool focused) {
    // A closed window needs no update, since OnPreOpen refreshes it anyway.
    if (focused && HasOpen()) Refresh();
}

void PurchaseWindow::Refresh() {
    for (const Slot& slot : mSlots) {
        const ShopItemInfo* item = ShopMgr::Instance().ShopInfoOfID(slot.itemID);
        // A slot whose template lost its panel, which was told as it loaded, still sells; it shows only its texts.
        if (ShopSlot* shown = slot.button->Object().GetInParents<ShopSlot>()) shown->Show(item);
        // With no item the texts stay as they were; the ShopSlot above has been given the null
        // pointer and decides what to show.
        if (item) slot.setTexts(*item);
    }
}
