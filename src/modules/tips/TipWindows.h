#pragma once

#include "modules/tips/TipWindow.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

// The window of each kind of tip.

namespace MVArt {

struct TipGiftArtWin : engine::Component {
    engine::Handle<engine::Label> txtDesc;
    engine::Handle<engine::Label> txtRewardCount;
    engine::Handle<engine::Button> btnAD;
    engine::Handle<engine::Label> txtAdMul;
    engine::Handle<engine::Label> txtADReward;
    engine::Handle<engine::Button> btnOK;

    static void Describe(engine::Fields<TipGiftArtWin>& fields);
};

struct TipGoldItemArtWin : engine::Component {
    engine::Handle<engine::Button> btnSell;
    engine::Handle<engine::Label> txtCount;
    engine::Handle<engine::Image> imgIcon;

    static void Describe(engine::Fields<TipGoldItemArtWin>& fields);
};

struct TipGuideArtWin : engine::Component {
    engine::Handle<engine::Button> btnClose;
    engine::Handle<engine::Image> imgIcon;
    engine::Handle<engine::Label> txtDesc;
    engine::Handle<engine::Button> btnOK;
    engine::Handle<engine::Label> txtBtn;

    static void Describe(engine::Fields<TipGuideArtWin>& fields);
};

struct TipNewsArtWin : engine::Component {
    engine::Handle<engine::Label> txtNewsTitle;
    engine::Handle<engine::Label> txtNewsDesc;
    engine::Handle<engine::Button> btnOK;

    static void Describe(engine::Fields<TipNewsArtWin>& fields);
};

}  // namespace MVArt

/// A tenth of a gift, or all of it after an ad. The button for the tenth comes a little later than the other.
class TipGiftWindow : public TipWindow<TipGiftWindow> {
public:
    static void Describe(engine::Fields<TipGiftWindow>& fields) {
        fields.Own("mTipGiftArtWin", &TipGiftWindow::mTipGiftArtWin);
    }

    static bool Suits(const TipInfo& tip) { return tip.IsGift(TipGiftType::Cash); }

private:
    static constexpr float adMul = 10;

    void InitMsg() override;
    void ClearMsg() override { coDelay.Stop(); }
    void ShowTip(const TipInfo& tip) override;

    void OnADClick();
    /// The reward times `factor`: the amount shown and the amount paid.
    double RewardTimes(float factor) const;
    void Collect(float factor);

    engine::Handle<MVArt::TipGiftArtWin> mTipGiftArtWin;
    double reward = 0;
    engine::RoutineHandle coDelay;
};

/// A find that sells for a whole gift.
class TipGoldItemWindow : public TipWindow<TipGoldItemWindow> {
public:
    static void Describe(engine::Fields<TipGoldItemWindow>& fields) {
        fields.Own("mTipGoldItemArtWin", &TipGoldItemWindow::mTipGoldItemArtWin);
    }

    static bool Suits(const TipInfo& tip) { return tip.IsGift(TipGiftType::GoldProduct); }

private:
    void InitMsg() override;
    void ShowTip(const TipInfo& tip) override;

    void OnSellClick();

    engine::Handle<MVArt::TipGoldItemArtWin> mTipGoldItemArtWin;
    double reward = 0;
};

/// A hint that leads to another window.
class TipGuideWindow : public TipWindow<TipGuideWindow> {
public:
    static void Describe(engine::Fields<TipGuideWindow>& fields) {
        fields.Own("mTipGuideArtWin", &TipGuideWindow::mTipGuideArtWin);
    }

    static bool Suits(const TipInfo& tip) { return tip.tipType == TipType::Guide; }

private:
    void InitMsg() override;
    void ShowTip(const TipInfo& tip) override;

    void OnOKClick();

    engine::Handle<MVArt::TipGuideArtWin> mTipGuideArtWin;
};

/// A piece of news, whose texts appear once the window has opened.
class TipNewsWindow : public TipWindow<TipNewsWindow> {
public:
    static void Describe(engine::Fields<TipNewsWindow>& fields) {
        fields.Own("mTipNewsArtWin", &TipNewsWindow::mTipNewsArtWin);
    }

    static bool Suits(const TipInfo& tip) { return tip.tipType == TipType::News; }

private:
    void InitMsg() override { CloseOnClick(mTipNewsArtWin->btnOK); }
    void ShowTip(const TipInfo& tip) override;
    void OnOpen() override;

    engine::Handle<MVArt::TipNewsArtWin> mTipNewsArtWin;
};
