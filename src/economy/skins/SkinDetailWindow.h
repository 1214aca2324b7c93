#pragma once

#include "shell/ui/BaseWindow.h"

class SkinInfo;

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace MVArt {

struct ZumSkinDetailArtWin : engine::Component {
    engine::Handle<engine::Button> mBtnClose;
    engine::Handle<engine::Label> mTxtName;
    engine::Handle<engine::Label> mTxtGrade;
    engine::Handle<engine::Image> mImgBG;
    engine::Handle<engine::Image> mImgContent;
    engine::Handle<engine::Label> mTxtProfit;
    engine::Handle<engine::Label> mTxtSpeed;
    engine::Handle<engine::Button> mBtnWear;
    engine::Handle<engine::Button> mBtnRemove;

    static void Describe(engine::Fields<ZumSkinDetailArtWin>& fields);
};

}  // namespace MVArt

/// One hat or cloth with its bonuses, and the button that puts it on or takes it off.
class SkinDetailWindow : public BaseWindowWrapper<SkinDetailWindow> {
public:
    static void Describe(engine::Fields<SkinDetailWindow>& fields) {
        fields.Own("mArtWin", &SkinDetailWindow::mArtWin);
    }

    void OpenWin(SkinInfo& item);

private:
    void OnPreOpen() override;
    void InitMsg() override;

    void Refresh();

    engine::Handle<MVArt::ZumSkinDetailArtWin> mArtWin;
    SkinInfo* mSkinInfo = nullptr;
};
