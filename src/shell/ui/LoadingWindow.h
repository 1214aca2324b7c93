#pragma once

#include <string_view>

#include "engine/ui/Label.h"
#include "shell/ui/BaseWindow.h"

namespace MVArt {

struct LoadingArtWin : engine::Component {
    engine::Handle<engine::SceneObject> mGoBusy;
    engine::Handle<engine::SceneObject> mGoFailure;
    engine::Handle<engine::Label> mTxtReason;

    static void Describe(engine::Fields<LoadingArtWin>& fields) {
        fields.Required("mGoBusy", &LoadingArtWin::mGoBusy);
        fields.Required("mGoFailure", &LoadingArtWin::mGoFailure);
        fields.Required("mTxtReason", &LoadingArtWin::mTxtReason);
    }
};

}  // namespace MVArt

/// The splash that covers start-up.
class LoadingWindow : public BaseWindowWrapper<LoadingWindow> {
public:
    static void Describe(engine::Fields<LoadingWindow>& fields) {
        fields.Own("mLoadingArtWin", &LoadingWindow::mLoadingArtWin);
    }

    /// Says, over everything else, that the game cannot start.
    void ShowFailure(std::string_view reason);

private:
    void InitMsg() override;

    /// Start-up is too short for a progress bar.
    void OnLoadingProgress() {}

    engine::Handle<MVArt::LoadingArtWin> mLoadingArtWin;
};
