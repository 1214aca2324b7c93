/*
 * Declares the rating prompt, a window over two buttons, of which only the yes button needs a
 * handler of its own.
 */
#pragma once

#include "shell/ui/BaseWindow.h"

namespace MVArt {

// Both buttons are required fields, and InitMsg uses them without a test.
struct RateArtWin : engine::Component {
    engine::Handle<engine::Button> btnYes;
    engine::Handle<engine::Button> btnNo;

    static void Describe(engine::Fields<RateArtWin>& fields);
};

}  // namespace MVArt

/// Asks whether the player would rate the game.
class RateWindow : public BaseWindowWrapper<RateWindow> {
public:
    static void Describe(engine::Fields<RateWindow>& fields) { fields.Own("mRateArtWin", &RateWindow::mRateArtWin); }

private:
    void InitMsg() override;

    void OnYesClick();

    engine::Handle<MVArt::RateArtWin> mRateArtWin;
};
