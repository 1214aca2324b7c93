#pragma once

#include <memory>

#include "shell/ui/ArtViews.h"
#include "shell/ui/BaseWindow.h"
#include "world/model/MainTaskMgr.h"

class FreeBtn;

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace MVArt {

struct FreeBtnArtView;

struct ZumUpgradeValsArtWin : engine::Component {
    engine::Handle<engine::Button> btnClose;
    engine::Handle<RecycleListArtView> mRecycleListArtView;
    engine::Handle<engine::SceneObject> mEmptyGO;

    static void Describe(engine::Fields<ZumUpgradeValsArtWin>& fields);
};

struct ZumUpgradeValsItemArtView : engine::Component {
    engine::Handle<engine::Label> mTxtTitle;
    engine::Handle<engine::Label> mTxtDesc;
    engine::Handle<engine::Image> mInfoIcon;
    engine::Handle<FreeBtnArtView> btnFreeUpgrade;

    static void Describe(engine::Fields<ZumUpgradeValsItemArtView>& fields);
};

}  // namespace MVArt

namespace K417Hospital {

struct UpgradeValsListItemVM {
    engine::Handle<MainTaskInfo> mData;
};

/// A row of the upgrade list. Only the cheapest upgrade can be had for an ad.
class AchievementListItemVH : public engine::ItemView {
public:
    explicit AchievementListItemVH(engine::SceneObject& root);
    ~AchievementListItemVH() override;

    void SetData(const UpgradeValsListItemVM& item);

private:
    void Refresh();
    void OnUpgrade(bool isAD);

    engine::Handle<MVArt::ZumUpgradeValsItemArtView> mZumUpgradeValsItemArtView;
    std::unique_ptr<FreeBtn> btnUpgrade;
    engine::Handle<MainTaskInfo> mData;
    engine::Handle<MainTaskInfo> mAdData;  ///< What the ad is being watched for; the row may show another by its end.
};

class UpgradeValsListAdapter : public engine::ListAdapter<UpgradeValsListItemVM, AchievementListItemVH> {};

/// Lists the current world's upgrades that are still to be bought, cheapest first.
class UpgradeValsWindow : public BaseWindowWrapper<UpgradeValsWindow> {
public:
    static void Describe(engine::Fields<UpgradeValsWindow>& fields) {
        fields.Own("mZumUpgradeValsArtWin", &UpgradeValsWindow::mZumUpgradeValsArtWin);
    }

private:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;

    void OnInitData();
    void OnBtnClose();

    engine::Handle<MVArt::ZumUpgradeValsArtWin> mZumUpgradeValsArtWin;
    engine::Handle<UpgradeValsListAdapter> mUpgradeValsListAdapter;
};

}  // namespace K417Hospital
