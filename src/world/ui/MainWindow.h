/*
 * Declares the heads-up display, its art and the two small views that the art repeats for timed
 * offers and running buffs. The window reads all its parts through one art handle and keeps little
 * state of its own: a countdown that paces the regular refresh, and the length that fills the x2
 * bar. The Refresh methods each redraw one part from the managers' current state, so they can be
 * called in any order and as often as needed.
 */
#pragma once

#include "framework/CountDown.h"
#include "shell/AdPlacement.h"
#include "shell/ui/BaseWindow.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace MVArt {

/// A button that is on offer for a while.
struct TimeBtnArtView : engine::Component {
    engine::Handle<engine::Button> btnMain;
    engine::Handle<engine::Label> txtLeftTime;

    static void Describe(engine::Fields<TimeBtnArtView>& fields);
};

/// The bar of a running buff.
struct TimeProgressArtView : engine::Component {
    engine::Handle<engine::Image> imgProgress;
    engine::Handle<engine::Label> txtLeftTime;

    static void Describe(engine::Fields<TimeProgressArtView>& fields);
};

// Every handle here is optional in the template and may be null. Test it, or go through the
// helpers in the source file.
struct ZumMainArtWin : engine::Component {
    engine::Handle<TimeProgressArtView> mSpeedTopBuffView;
    engine::Handle<TimeProgressArtView> mProfitTopBuffViewX5;
    engine::Handle<TimeProgressArtView> mProfitTopBuffView;
    engine::Handle<engine::Label> txtIncomePerSec;
    engine::Handle<engine::Button> btnBox;
    engine::Handle<engine::SceneObject> mFinger;
    engine::Handle<engine::Button> btnSpin;
    engine::Handle<TimeBtnArtView> btnBoost;
    engine::Handle<TimeBtnArtView> btnCoins;
    engine::Handle<TimeBtnArtView> btnProfit;
    engine::Handle<TimeBtnArtView> btnProfitX5;
    engine::Handle<engine::Image> mBottomBG;
    engine::Handle<engine::Button> btnNext;
    engine::Handle<engine::SceneObject> goNextHint;
    engine::Handle<engine::Button> btnShop;
    engine::Handle<engine::Button> btnAD;
    engine::Handle<engine::Label> mTxtADMulti;
    engine::Handle<engine::Button> btnVault;
    engine::Handle<engine::Button> btnEquip;
    engine::Handle<engine::Button> btnUpgrade;
    engine::Handle<engine::SceneObject> goUpgradeHint;

    static void Describe(engine::Fields<ZumMainArtWin>& fields);
};

}  // namespace MVArt

// Declared outside the namespace because the events are global types; inside it, these lines would
// declare different ones.
struct LGEventProfitOpen;
struct LGEventSpeedBoostOpen;

namespace K417Hospital {

/// The heads-up display, open for the whole run: the ways into the other windows, their hints, and the buffs' bars.
class MainWindow : public BaseWindowWrapper<MainWindow> {
public:
    static void Describe(engine::Fields<MainWindow>& fields) {
        fields.Own("mVaspMainArtWin", &MainWindow::mVaspMainArtWin);
    }

    void Refresh();
    // Has nothing to do, as SetBtnActive sets the ad button at every update.
    void RefreshBtnAD() {}

private:
    void LogicUpdate() override;
    void OnPreOpen() override;
    void InitMsg() override;

    void BindButtons();
    template <class Window>
    void OpenOnClick(const engine::Handle<engine::Button>& button);
    void OnBtnBox();
    void OnSpeedBoostOpen(const LGEventSpeedBoostOpen& event);
    void OnProfitOpen(const LGEventProfitOpen& event);

    void SetBtnActive();
    // The regular refresh, run by the countdown and also straight from Refresh.
    void FixedLogicUpdate();
    void RefreshWorld();
    void RefreshNextHint();
    void RefreshUpgradeHint();
    void RefreshSpeedBuff();
    void RefreshProfitBuff();
    void RefreshFlyBtns();

    engine::Handle<MVArt::ZumMainArtWin> mVaspMainArtWin;
    // Counts only while LogicUpdate ticks it. The callback captures this, so the countdown must
    // not outlive the window.
    Veltrix::CountDown mCountDown{0.2f, [this] { FixedLogicUpdate(); }};
    float mProfitBuffMaxTime = 60;  ///< The seconds that fill the x2 bar.
};

}  // namespace K417Hospital
