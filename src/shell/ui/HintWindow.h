#pragma once

#include <string_view>

#include "engine/ui/Label.h"
#include "shell/ui/BaseWindow.h"

namespace MVArt {

struct HintArtWin : engine::Component {
    engine::Handle<engine::LayoutRect> mContent;
    engine::Handle<engine::Label> mTxtContent;
    engine::Handle<engine::Button> mBtnClose;

    static void Describe(engine::Fields<HintArtWin>& fields) {
        fields.Required("mContent", &HintArtWin::mContent);
        fields.Required("mTxtContent", &HintArtWin::mTxtContent);
        fields.Required("mBtnClose", &HintArtWin::mBtnClose);
    }
};

}  // namespace MVArt

/// A text bubble that stays until it is tapped.
class HintWindow : public BaseWindowWrapper<HintWindow> {
public:
    static void Describe(engine::Fields<HintWindow>& fields) { fields.Own("mArtWin", &HintWindow::mArtWin); }

    /// `position` is from the bubble's anchor, in interface units; the bubble is kept within the screen's width.
    void ShowHint(std::string_view text, engine::Vec2 position);
    /// Unless the bubble has moved on to another text.
    void CloseHint(std::string_view text);

private:
    void InitMsg() override;

    engine::Handle<MVArt::HintArtWin> mArtWin;
};
