#pragma once

#include "shell/ui/BaseWindow.h"

namespace engine {
class Animator;
}

namespace MVArt {

struct ZumFreeBoxArtWin : engine::Component {
    engine::Handle<engine::SceneObject> mFreeBoxGo;
    engine::Handle<engine::Button> mBtnOk;

    static void Describe(engine::Fields<ZumFreeBoxArtWin>& fields);
};

}  // namespace MVArt

namespace K417Hospital {

/// The gift box in its window. It springs open, and gives a small box of outfits a second later.
class FreeBox : public engine::Component {
public:
    static void Describe(engine::Fields<FreeBox>& fields);

    void OpenBox();

private:
    void GetReward();

    engine::Handle<engine::Animator> mAnimator;
};

/// Offers a world's one free box.
class FreeBoxWindow : public BaseWindowWrapper<FreeBoxWindow> {
public:
    static void Describe(engine::Fields<FreeBoxWindow>& fields) { fields.Own("mArtWin", &FreeBoxWindow::mArtWin); }

private:
    void InitCtrl() override;
    void InitMsg() override;

    void OnBtnOk();

    engine::Handle<MVArt::ZumFreeBoxArtWin> mArtWin;
    engine::Handle<FreeBox> mFreeBox;
};

}  // namespace K417Hospital
