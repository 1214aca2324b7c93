#pragma once

#include <memory>

#include "engine/scene/SceneObject.h"

class FreeBtn;

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace MVArt {

struct FreeBtnArtView;

struct ZumBlockLockArtView : engine::Component {
    engine::Handle<engine::Button> mUnlockedBtn;
    engine::Handle<engine::Label> mTxtUnlockedCost;
    engine::Handle<engine::Label> mTxtName;
    engine::Handle<engine::SceneObject> mFinger;

    static void Describe(engine::Fields<ZumBlockLockArtView>& fields);
};

struct ZumBlockUnlockArtView : engine::Component {
    engine::Handle<engine::Label> mTxtLevel;
    engine::Handle<engine::Label> mTxtName;
    engine::Handle<engine::Label> mTxtUnitPrice;
    engine::Handle<engine::Label> mTxtTime;
    engine::Handle<engine::Image> mImgStarProgress;
    engine::Handle<engine::SceneObject> mStarLevel;  ///< A child for each star, whose own first child fills it.
    engine::Handle<FreeBtnArtView> mFreeUpgrade;
    engine::Handle<engine::SceneObject> mFinger;

    static void Describe(engine::Fields<ZumBlockUnlockArtView>& fields);
};

}  // namespace MVArt

namespace K417Hospital {

class ProducerBlock;

/// The panel of a closed department, which offers to unlock it.
class LockedUI : public engine::Tracked {
public:
    explicit LockedUI(MVArt::ZumBlockLockArtView& artView);

    void SetData(ProducerBlock& block);
    bool mIsShow() const { return mZumBlockLockArtView->Object().ActiveSelf(); }
    void Show();
    void Hide() { mZumBlockLockArtView->Object().SetActive(false); }
    void Refresh();
    void OnUnlock();

private:
    engine::Handle<MVArt::ZumBlockLockArtView> mZumBlockLockArtView;
    engine::Handle<ProducerBlock> mProducerBlock;
};

/// The panel of an open department, which shows its figures and levels it up.
class UnlockedUI : public engine::Tracked {
public:
    explicit UnlockedUI(MVArt::ZumBlockUnlockArtView& artView);
    ~UnlockedUI() override;

    void SetData(ProducerBlock& block);
    bool mIsShow() const { return mZumBlockUnlockArtView->Object().ActiveSelf(); }
    void Show();
    void Hide() { mZumBlockUnlockArtView->Object().SetActive(false); }
    void Refresh();
    void RefreshViews();
    void RefreshCanUpMainLV();
    void SetStarLevel(int level, int maxLevel);
    /// With `isAD` an ad has paid for the level.
    void OnUpgrade(bool isAD);

private:
    void FlyDiamond() const;

    engine::Handle<MVArt::ZumBlockUnlockArtView> mZumBlockUnlockArtView;
    engine::Handle<ProducerBlock> mProducerBlock;
    std::unique_ptr<FreeBtn> mBtnUpgrade;
};

}  // namespace K417Hospital
