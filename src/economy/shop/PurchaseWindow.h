/*
 * Declares the shop window and the views that its slots write to. Each slot joins a button, an
 * item ID and a text writer, so that refreshing and buying need no code for single items.
 */
#pragma once

#include <functional>
#include <vector>

#include "shell/ui/BaseWindow.h"

// A declaration is enough, as this header only uses the class by reference.
class ShopItemInfo;

namespace engine {
class Label;
}

namespace MVArt {

// Shared by the coin, boost and box slots, which differ only in the function that fills the
// labels.
struct ZumPurchaseItem1ArtView : engine::Component {
    engine::Handle<engine::Button> mBtnMain;
    engine::Handle<engine::Label> mTxtCost;
    engine::Handle<engine::Label> mTxtTitle;
    engine::Handle<engine::Label> mTxtSubTitle;

    static void Describe(engine::Fields<ZumPurchaseItem1ArtView>& fields);
};

// A diamond pack: the reward is a number from the table, and there is no title.
struct ZumPurchaseItem2ArtView : engine::Component {
    engine::Handle<engine::Button> mBtnMain;
    engine::Handle<engine::Label> mTxtCost;
    engine::Handle<engine::Label> mTxtReward;

    static void Describe(engine::Fields<ZumPurchaseItem2ArtView>& fields);
};

/// Each button that buys lies below a `ShopSlot`.
struct ZumPurchaseArtWin : engine::Component {
    engine::Handle<engine::Button> mBtnClose;
    engine::Handle<engine::Button> mBtnAllProfit;
    engine::Handle<engine::Label> mTxtAllProfitCost;
    engine::Handle<engine::Label> mTxtAllProfitTitle;
    engine::Handle<engine::Button> mBtnBoxOffer1;
    engine::Handle<engine::Label> mTxtBoxOffer1Cost;
    engine::Handle<engine::Label> mTxtBoxOffer1SmallCount;
    engine::Handle<engine::Label> mTxtBoxOffer1DiamondCount;
    engine::Handle<engine::Label> mTxtBoxOffer1Title;
    engine::Handle<engine::Button> mBtnBoxOffer2;
    engine::Handle<engine::Label> mTxtBoxOffer2Cost;
    engine::Handle<engine::Label> mTxtBoxOffer2BigCount;
    engine::Handle<engine::Label> mTxtBoxOffer2SmallCount;
    engine::Handle<engine::Label> mTxtBoxOffer2DiamondCount;
    engine::Handle<engine::Label> mTxtBoxOffer2Title;
    engine::Handle<ZumPurchaseItem1ArtView> mCash1;
    engine::Handle<ZumPurchaseItem1ArtView> mCash2;
    engine::Handle<ZumPurchaseItem1ArtView> mCash3;
    engine::Handle<ZumPurchaseItem1ArtView> mEquip1;
    engine::Handle<ZumPurchaseItem1ArtView> mEquip2;
    // The length is free, but the order counts: the first view sells item 9, the second item 10.
    std::vector<engine::Handle<ZumPurchaseItem2ArtView>> mZumPurchaseItem2ArtView;
    // Shown or hidden together each time the window opens.
    std::vector<engine::Handle<engine::SceneObject>> mGoRelatedSkin;

    static void Describe(engine::Fields<ZumPurchaseArtWin>& fields);
};

}  // namespace MVArt

/// The shop. Its slots are fixed, and stand for the table's items 1, 2, 3 and so on.
class PurchaseWindow : public BaseWindowWrapper<PurchaseWindow> {
public:
    static void Describe(engine::Fields<PurchaseWindow>& fields) { fields.Own("mArtWin", &PurchaseWindow::mArtWin); }

    // Takes the table's ID, which starts at 1, not an index into mSlots.
    void BuyWithIndex(int itemID);

private:
    struct Slot {
        int itemID;
        engine::Handle<engine::Button> button;
        // Holds its own copy of the view's handle. It is called only with an item that exists.
        std::function<void(const ShopItemInfo&)> setTexts;
    };

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    /// The day may have changed in the meantime.
    void OnFocus(bool focused) override;

    // Defined in the source file, so it can be used only there. Art is deduced from the handle and
    // has to match the function's first parameter.
    template <class Art>
    void AddSlot(const engine::Handle<engine::Button>& button, const engine::Handle<Art>& art,
                 void (*setTexts)(const Art&, const ShopItemInfo&));
    // Can be called at any time after InitCtrl; it changes no slot, only what the slots show.
    void Refresh();

    engine::Handle<MVArt::ZumPurchaseArtWin> mArtWin;
    // Filled by InitCtrl alone; the slot at index i has the ID i + 1.
    std::vector<Slot> mSlots;
};
