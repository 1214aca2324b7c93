/*
 * Declares the research window, its rows and the views they draw on. The window passes
 * UpgradeListItemVM items to the adapter, and UpgradeListItemVH shows one item at a time through
 * UpgradeItemArtView. The research itself belongs to UpgradeMgr; rows hold only a handle to it and
 * store no level or price.
 */
#pragma once

#include "modules/ListWindow.h"
#include "modules/research/UpgradeMgr.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace MVArt {

struct UpgradeArtWin : engine::Component {
    engine::Handle<engine::Button> btnClose;
    engine::Handle<engine::Button> btnCommon;
    engine::Handle<engine::Button> btnEpic;
    engine::Handle<RecycleListArtView> mRecycleListArtView;
    // Active only while the current tab has no research to list.
    engine::Handle<engine::SceneObject> mEmptyGO;

    static void Describe(engine::Fields<UpgradeArtWin>& fields);
};

struct UpgradeItemArtView : engine::Component {
    engine::Handle<engine::Image> imgOver;  ///< The mark of the top level.
    engine::Handle<engine::Image> imgIcon;
    engine::Handle<engine::Label> txtLv;
    engine::Handle<engine::Label> txtName;
    engine::Handle<engine::Label> txtDesc;
    engine::Handle<engine::Image> imgFill;
    engine::Handle<engine::Label> txtFill;  ///< The effect so far.
    engine::Handle<engine::Button> btnUpgrade;
    engine::Handle<engine::Label> txtCost;
    // The coin for common research, the diamond for epic.
    engine::Handle<engine::Image> imgCost;
    // Offered only while coins are what the next level lacks; a click starts an ad.
    engine::Handle<engine::Button> btnFree;
    engine::Handle<engine::Label> txtFreeCount;

    static void Describe(engine::Fields<UpgradeItemArtView>& fields);
};

}  // namespace MVArt

struct UpgradeListItemVM {
    engine::Handle<UpgradeInfo> mData;
};

/// The row of one line of research.
class UpgradeListItemVH : public engine::ItemView {
public:
    explicit UpgradeListItemVH(engine::SceneObject& root);

    void SetData(const UpgradeListItemVM& item);

private:
    void ShowLevel();
    void ShowOffer();
    void OnUpgradeClick();
    void OnFreeClick();

    engine::Handle<MVArt::UpgradeItemArtView> mItemView;
    // Replaced at every SetData, so code that runs later, such as an ad's callback, must capture
    // the handle instead of reading it here.
    engine::Handle<UpgradeInfo> mData;
};

class UpgradeListAdapter : public engine::ListAdapter<UpgradeListItemVM, UpgradeListItemVH> {};

/// Lists the research in two tabs, common and epic, and remembers which was shown.
class UpgradeV2Window : public ListWindow<UpgradeV2Window, UpgradeMgr, UpgradeListAdapter> {
public:
    static void Describe(engine::Fields<UpgradeV2Window>& fields) {
        fields.Own("mUpgradeArtWin", &UpgradeV2Window::mUpgradeArtWin);
    }

private:
    void InitCtrl() override;
    void InitMsg() override;
    void ShowItems() override;

    // Reads mUpgradeType, so it has to run again after each change of the tab.
    void MarkTab();
    void SelectTab(UpgradeType type);

    engine::Handle<MVArt::UpgradeArtWin> mUpgradeArtWin;
    UpgradeType mUpgradeType = UpgradeType::Common;
};
