/*
 * Declares a window whose labels are filled from the worn skins in OnPreOpen, through the widgets
 * that ZumSkinBuffDescArtWin binds.
 */
#pragma once

#include "shell/ui/BaseWindow.h"

namespace engine {
class Label;
}

namespace MVArt {

struct ZumSkinBuffDescArtWin : engine::Component {
    engine::Handle<engine::Button> mBtnClose;
    engine::Handle<engine::Label> mTxtGlobalBuffDesc;
    // Shows the hat's buff, or the cloth's when the hat gives none; the next label is then empty.
    engine::Handle<engine::Label> mTxtBuffADesc;
    engine::Handle<engine::Label> mTxtBuffBDesc;

    static void Describe(engine::Fields<ZumSkinBuffDescArtWin>& fields);
};

}  // namespace MVArt

/// Sums up what the worn hat and cloth give.
class SkinBuffDescWIndow : public BaseWindowWrapper<SkinBuffDescWIndow> {
public:
    static void Describe(engine::Fields<SkinBuffDescWIndow>& fields) {
        fields.Own("mArtWin", &SkinBuffDescWIndow::mArtWin);
    }

private:
    void OnPreOpen() override;
    void InitMsg() override;

    engine::Handle<MVArt::ZumSkinBuffDescArtWin> mArtWin;
};
