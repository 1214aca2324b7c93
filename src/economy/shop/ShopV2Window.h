/*
 * Declares the parts of a list shop window: two components that hold the scene's widgets, a view
 * that ties one row to one shop item, and the window that owns the views. The window keeps a list
 * of views for each section and refills both whenever it opens. SetSection is static and works on
 * whichever list it is given, so time warps and boosts share its code.
 */
#pragma once

#include <memory>
#include <vector>

#include "data/Enums.h"
#include "shell/ui/BaseWindow.h"

class ShopItemInfo;

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace MVArt {

struct ShopArtWin : engine::Component {
    engine::Handle<engine::Button> btnClose;
    // Bound as optional, like the other title and imgIcon, so the handle may be unset.
    engine::Handle<engine::Label> txtTimeTitle;
    engine::Handle<engine::SceneObject> mTimeItemTemplate;
    engine::Handle<engine::Label> txtBoostTitle;
    engine::Handle<engine::SceneObject> mBoostItemTemplate;

    static void Describe(engine::Fields<ShopArtWin>& fields);
};

struct ShopItemArtView : engine::Component {
    engine::Handle<engine::Label> txtTitle;
    engine::Handle<engine::Image> imgIcon;
    engine::Handle<engine::Label> txtMul;
    engine::Handle<engine::Button> button;
    engine::Handle<engine::Label> txtCost;

    static void Describe(engine::Fields<ShopItemArtView>& fields);
};

}  // namespace MVArt

/// A row of the list shop.
class ShopItemView : public engine::Tracked {
public:
    explicit ShopItemView(MVArt::ShopItemArtView& artView);

    void SetData(ShopItemInfo& item);
    void ClearData();
    virtual void OnClick();

private:
    engine::Handle<MVArt::ShopItemArtView> mShopItemArtView;
    // Unset until the first SetData and again after ClearData.
    engine::Handle<ShopItemInfo> mShopItemInfo;
};

/// A small shop that lists whatever time warps and x2 boosts the table has.
class ShopV2Window : public BaseWindowWrapper<ShopV2Window> {
public:
    static void Describe(engine::Fields<ShopV2Window>& fields) {
        fields.Own("mShopArtWin", &ShopV2Window::mShopArtWin);
    }

private:
    using Views = std::vector<std::unique_ptr<ShopItemView>>;

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;

    static void SetSection(RewardType type, const engine::SceneObject& rowTemplate, Views& views);
    void OnCloseClick();

    engine::Handle<MVArt::ShopArtWin> mShopArtWin;
    // Grows to the longest list seen so far; rows past the current items stay hidden.
    Views mTimeViewList;
    Views mBoostViewList;
};
