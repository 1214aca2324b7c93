#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/events/MoneyEvents.h"
#include "shell/ui/BaseWindow.h"

namespace MVArt {

struct CoinArtWin : engine::Component {
    engine::Handle<engine::Image> mImgCoin;
    engine::Handle<engine::Label> mTxtCoin;
    engine::Handle<engine::SceneObject> mGoDiamond;
    engine::Handle<engine::Image> mImgDiamond;
    engine::Handle<engine::Label> mTxtDiamond;

    static void Describe(engine::Fields<CoinArtWin>& fields) {
        fields.Required("mImgCoin", &CoinArtWin::mImgCoin);
        fields.Required("mTxtCoin", &CoinArtWin::mTxtCoin);
        fields.Required("mGoDiamond", &CoinArtWin::mGoDiamond);
        fields.Required("mImgDiamond", &CoinArtWin::mImgDiamond);
        fields.Required("mTxtDiamond", &CoinArtWin::mTxtDiamond);
    }
};

}  // namespace MVArt

namespace MVFramework::UI {

/// The currency bar. It shows the coins and diamonds, and answers `LGCoinFly` with icons that fly to it.
class CoinWindow : public BaseWindowWrapper<CoinWindow> {
public:
    static void Describe(engine::Fields<CoinWindow>& fields) { fields.Own("mCoinArtWin", &CoinWindow::mCoinArtWin); }

    void Refresh();
    /// The point of the world that lies behind the coin icon.
    engine::Vec3 WorldPosOfCoin() const;

private:
    void OnPreOpen() override;
    void InitMsg() override;

    void OnCoinFly(const LGCoinFly& fly) const;

    engine::Handle<MVArt::CoinArtWin> mCoinArtWin;
};

}  // namespace MVFramework::UI
