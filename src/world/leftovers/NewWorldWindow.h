#pragma once

#include "engine/ui/Label.h"
#include "shell/ui/BaseWindow.h"

namespace MVArt {

struct NewWorldArtWin : engine::Component {
    engine::Handle<engine::Button> mBtnEnter;
    engine::Handle<engine::Label> mTextCost;

    static void Describe(engine::Fields<NewWorldArtWin>& fields) {
        fields.Required("mBtnEnter", &NewWorldArtWin::mBtnEnter);
        fields.Required("mTextCost", &NewWorldArtWin::mTextCost);
    }
};

}  // namespace MVArt

/// Sells the locked world that the player is looking at. Whoever opens it also closes it.
class NewWorldWindow : public BaseWindowWrapper<NewWorldWindow> {
public:
    static void Describe(engine::Fields<NewWorldWindow>& fields) {
        fields.Own("mNewWorldArtWin", &NewWorldWindow::mNewWorldArtWin);
    }

    using BaseWindowWrapper::OpenWindow;
    void OpenWindow(double unlockCost);

private:
    void OnPreOpen() override { Refresh(); }
    void InitMsg() override;

    void Refresh();

    engine::Handle<MVArt::NewWorldArtWin> mNewWorldArtWin;
};
