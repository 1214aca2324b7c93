/*
 * Draws one shop item into a slot, or hides the slot when there is none. FaceOf turns the item's
 * state into one Face, and Show switches on the object that matches it and switches the others
 * off. The price has no object of its own in that set: for Face::Price all four covers are off and
 * the price is seen.
 */
#include "economy/shop/ShopSlot.h"

#include "economy/shop/ShopItemInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace {

enum class Face { Price, Free, Ad, Tomorrow, Taken };

Face FaceOf(const ShopItemInfo& item) {
    // Free uses win over the cost type, as they do in ShopItemInfo::Buy.
    if (item.mIsFree()) return Face::Free;
    switch (item.mRefShop.CostType) {
        case CostType::None:
        case CostType::Coin: return Face::Taken;
        case CostType::Diamond: return Face::Price;
        // With this cost, a refusal can only mean that the day's limit is used up.
        case CostType::AD: return item.mCanUnlocked() ? Face::Ad : Face::Tomorrow;
        case CostType::Free: return item.mCanUnlocked() ? Face::Free : Face::Tomorrow;
    }
    return Face::Free;
}

}  // namespace

void ShopSlot::Describe(Fields<ShopSlot>& fields) {
    fields.Required("mImgIcon", &ShopSlot::mImgIcon);
    fields.Required("mImgPrice", &ShopSlot::mImgPrice);
    fields.Required("mAffordableColor", &ShopSlot::mAffordableColor);
    fields.Required("mTooDearColor", &ShopSlot::mTooDearColor);
    fields.Required("mGoFree", &ShopSlot::mGoFree);
    fields.Required("mGoAd", &ShopSlot::mGoAd);
    fields.Required("mGoTomorrow", &ShopSlot::mGoTomorrow);
    fields.Required("mGoTaken", &ShopSlot::mGoTaken);
    fields.Required("mTxtUsesLeft", &ShopSlot::mTxtUsesLeft);
}

void ShopSlot::Show(const ShopItemInfo* item) {
    Object().SetActive(item != nullptr);
    if (!item) return;
    mImgIcon->SetSprite(item->mRefShop.ProjectIcon());
    mImgPrice->SetColor(item->mCanUnlocked() ? mAffordableColor : mTooDearColor);

    const Face face = FaceOf(*item);
    mGoFree->SetActive(face == Face::Free);
    mGoAd->SetActive(face == Face::Ad);
    mGoTomorrow->SetActive(face == Face::Tomorrow);
    mGoTaken->SetActive(face == Face::Taken);

    const int limit = item->mDayLimit();
    // A limit of 1 needs no counter. With a limit of 3 and one use made, the label reads "2/3".
    const bool counts = limit > 1 && (face == Face::Ad || face == Face::Free);
    mTxtUsesLeft->SetText(counts ? fmt::format("{}/{}", limit - item->mNumOfDay(), limit) : "");
}
