#pragma once

#include "engine/scene/Component.h"

class ShopItemInfo;

namespace engine {
class Image;
class Label;
}  // namespace engine

/// What the slots of the shop window have in common: the item's picture, and a button that says what a tap will cost.
/// Unless that is diamonds, one of four faces covers the button's price.
class ShopSlot : public engine::Component {
public:
    static void Describe(engine::Fields<ShopSlot>& fields);

    /// Null hides the slot.
    void Show(const ShopItemInfo* item);

private:
    engine::Handle<engine::Image> mImgIcon;
    engine::Handle<engine::Image> mImgPrice;
    engine::Color mAffordableColor;
    engine::Color mTooDearColor;
    engine::Handle<engine::SceneObject> mGoFree;
    engine::Handle<engine::SceneObject> mGoAd;
    engine::Handle<engine::SceneObject> mGoTomorrow;
    engine::Handle<engine::SceneObject> mGoTaken;
    engine::Handle<engine::Label> mTxtUsesLeft;  ///< Of the day's limit.
};
