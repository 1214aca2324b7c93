#pragma once

#include <string_view>

#include "engine/ui/Label.h"
#include "shell/ui/BaseWindow.h"

namespace engine {
class Animator;
}

namespace MVArt {

struct MsgTipArtWin : engine::Component {
    engine::Handle<engine::Label> txtTitle;
    engine::Handle<engine::Animator> m_anim;
    engine::Handle<engine::Button> btnClose;

    static void Describe(engine::Fields<MsgTipArtWin>& fields);
};

}  // namespace MVArt

/// The toast: a short message that closes itself.
class MsgTipWindow : public BaseWindowWrapper<MsgTipWindow> {
public:
    static void Describe(engine::Fields<MsgTipWindow>& fields) {
        fields.Own("mMsgTipArtWin", &MsgTipWindow::mMsgTipArtWin);
    }

    /// Shows the translation of `text`. On an open toast it replaces the message without restarting the time.
    void ShowTip(std::string_view text);

private:
    void OnPreOpen() override;
    void OnOpen() override;
    void InitMsg() override;
    void Update() override;

    void OnCloseClick();
    engine::Routine CloseSoon();

    static constexpr float closeTime = 1.5f;  ///< Seconds.

    engine::Handle<MVArt::MsgTipArtWin> mMsgTipArtWin;
    engine::RoutineHandle coDelay;
    float curTime = 0;
    /// The close button was tapped in this frame: the closing waits for the next one.
    bool mTappedThisFrame = false;
};
