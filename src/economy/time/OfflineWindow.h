#pragma once

#include <cstdint>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/ui/BaseWindow.h"

namespace MVArt {

struct OfflineArtWin : engine::Component {
    engine::Handle<engine::Button> btnClose;
    engine::Handle<engine::Label> txtCount;
    engine::Handle<engine::Image> mImgSecProgress;
    engine::Handle<engine::Label> mTxtSecProgress;
    engine::Handle<engine::Button> btnAD;
    engine::Handle<engine::Button> btnDiamond;
    engine::Handle<engine::Label> txtCost;
    int diamondCost = 50;

    static void Describe(engine::Fields<OfflineArtWin>& fields);
};

}  // namespace MVArt

/// Offers twice the full income of an absence for an ad, or three times for diamonds. Closing it pays nothing: the
/// share that every absence earns has been paid before it opens.
class OfflineWindow : public BaseWindowWrapper<OfflineWindow> {
public:
    static void Describe(engine::Fields<OfflineWindow>& fields) { fields.Own("mArtWin", &OfflineWindow::mArtWin); }

    /// Seconds. A world with no income gets no offer.
    void OpenWindow(std::int64_t offlineTime, std::int64_t maxSecs);

private:
    void InitCtrl() override;
    void InitMsg() override;

    void OnCloseClick();
    void OnADClick();
    void OnDiamondClick();
    void Collect(int mul);

    engine::Handle<MVArt::OfflineArtWin> mArtWin;
    double reward = 0;
};
