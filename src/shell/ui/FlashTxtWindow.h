#pragma once

#include "engine/ui/Label.h"
#include "shell/events/ShellEvents.h"
#include "shell/ui/BaseWindow.h"

namespace MVArt {

struct FlashTxtArtWin : engine::Component {
    engine::Handle<engine::SceneObject> mTxtParent;
    engine::Handle<engine::Label> mTxt;

    static void Describe(engine::Fields<FlashTxtArtWin>& fields) {
        fields.Required("mTxtParent", &FlashTxtArtWin::mTxtParent);
        fields.Required("mTxt", &FlashTxtArtWin::mTxt);
    }
};

}  // namespace MVArt

/// While open, shows the text of each `LGFlashTxt` for as long as the event asks.
class FlashTxtWindow : public BaseWindowWrapper<FlashTxtWindow> {
public:
    static void Describe(engine::Fields<FlashTxtWindow>& fields) {
        fields.Own("mFlashTxtArtWin", &FlashTxtWindow::mFlashTxtArtWin);
    }

    /// Hides the text; the window stays open.
    void Hide();

private:
    void InitCtrl() override;
    void LogicUpdate() override;
    void InitMsg() override;

    void OnFlash(const LGFlashTxt& flash);

    engine::Handle<MVArt::FlashTxtArtWin> mFlashTxtArtWin;
    float mDuration = 0;
    float mPassTime = 0;
    bool mIsFlash = false;
};
