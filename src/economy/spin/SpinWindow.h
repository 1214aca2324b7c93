#pragma once

#include <optional>
#include <vector>

#include "economy/buttons/AdTicketBtn.h"
#include "shell/ui/BaseWindow.h"

struct SpinInfo;

namespace engine {
class Image;
}

namespace MVArt {

struct SpinArtWin : engine::Component {
    engine::Handle<AdTicketBtnArtView> btnSpin;
    engine::Handle<engine::Button> btnClose;
    engine::Handle<engine::SceneObject> spinParent;

    static void Describe(engine::Fields<SpinArtWin>& fields);
};

struct SpinItemArtView : engine::Component {
    engine::Handle<engine::Image> imgIcon;
    engine::Handle<engine::Label> txtCount;

    static void Describe(engine::Fields<SpinItemArtView>& fields);
};

}  // namespace MVArt

/// A sector of the wheel.
class SpinView {
public:
    explicit SpinView(MVArt::SpinItemArtView& artView) : mSpinItemArtView(&artView) {}

    void SetData(const SpinInfo& info, float degrees);
    void Clear();

    const SpinInfo* spinInfo = nullptr;
    float angle = 0;  ///< Degrees anticlockwise from the pointer, while the wheel is unturned.

private:
    engine::Handle<MVArt::SpinItemArtView> mSpinItemArtView;
};

/// The lucky wheel. The prize is drawn first, and paid when its sector has come to rest at the pointer.
class SpinWindow : public BaseWindowWrapper<SpinWindow> {
public:
    static void Describe(engine::Fields<SpinWindow>& fields) { fields.Own("mSpinArtWin", &SpinWindow::mSpinArtWin); }

private:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;

    void RefreshList();
    void RefreshBtn();
    void OnSpinClick(bool isAD);
    float AngleOf(const SpinInfo& prize) const;
    void OnWheelStopped(const SpinInfo& prize);
    void OnGameSave();
    void Pay();
    void OnCloseClick();

    engine::Handle<MVArt::SpinArtWin> mSpinArtWin;
    std::optional<AdTicketBtn> mBtnSpin;
    engine::Tween tweener;
    const SpinInfo* mUnpaid = nullptr;
    std::vector<SpinView> viewList;
};
