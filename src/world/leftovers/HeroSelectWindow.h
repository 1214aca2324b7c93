/*
 * Declares the window and the component that holds its scene references and roulette settings.
 * Describe binds those fields by name, and InitCtrl wraps each art view in a ModelShowView of its
 * own. From then on a slot's position in the list is its index, for marking it as well as for
 * reporting the choice.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shell/ui/BaseWindow.h"
#include "world/leftovers/ModelShowView.h"

namespace MVArt {

struct HeroSelectArtWin : engine::Component {
    engine::Handle<engine::Button> bntAD;
    engine::Handle<engine::Button> btnOK;
    std::vector<engine::Handle<ModelShowArtView>> mModelShowViews;
    int mDefaultIndex = 0;
    int RANGE = 3;                      ///< The number of slots that the roulette draws from.
    float RANDOM_TIME = 2;              ///< Seconds for which it runs.
    float mBaseRandomInterval = 0.04f;  ///< Seconds between its first hops.
    float mAccel = 0.1f;                ///< What each second adds to that.

    static void Describe(engine::Fields<HeroSelectArtWin>& fields) {
        fields.Required("bntAD", &HeroSelectArtWin::bntAD);
        fields.Required("btnOK", &HeroSelectArtWin::btnOK);
        fields.Optional("mModelShowViews", &HeroSelectArtWin::mModelShowViews);
        fields.Optional("mDefaultIndex", &HeroSelectArtWin::mDefaultIndex);
        // The lower bound fits the wrap-around in DrawAnother, which takes a remainder by this
        // number.
        fields.Optional("RANGE", &HeroSelectArtWin::RANGE, engine::AtLeast(1));
        fields.Optional("RANDOM_TIME", &HeroSelectArtWin::RANDOM_TIME, engine::AtLeast(0));
        fields.Optional("mBaseRandomInterval", &HeroSelectArtWin::mBaseRandomInterval, engine::AtLeast(0));
        // As it cannot be negative, the gaps between hops never shrink.
        fields.Optional("mAccel", &HeroSelectArtWin::mAccel, engine::AtLeast(0));
    }
};

}  // namespace MVArt

/// Offers one of a few heroes; an ad spins a roulette for another.
class HeroSelectWindow : public BaseWindowWrapper<HeroSelectWindow> {
public:
    static void Describe(engine::Fields<HeroSelectWindow>& fields) {
        fields.Own("mHeroSelectArtWin", &HeroSelectWindow::mHeroSelectArtWin);
    }

    using BaseWindowWrapper::OpenWindow;
    // It ends by calling the inherited OpenWindow() without arguments, which this overload would
    // hide but for the using declaration above.
    void OpenWindow(int heroLV, const std::vector<std::string>& templates);

private:
    // Slots count from 0, so this index matches none of them and clears every mark.
    static constexpr int kNone = -1;

    void InitCtrl() override;
    void InitMsg() override;
    void LogicUpdate() override;

    void OnReselect();
    void OnOK();
    int Draw() const;
    int DrawAnother() const;
    void Select(int index);
    void FinalSelect(int index);
    void Choose(int index);

    engine::Handle<MVArt::HeroSelectArtWin> mHeroSelectArtWin;
    // Held by pointer because a view's click handler captures its address, which must stay the
    // same while the vector grows.
    std::vector<std::unique_ptr<ModelShowView>> mModelShowViews;
    // The last final choice. It is left alone while the roulette runs.
    int mSelecteIndex = 0;
    int mHeroLV = 0;

    bool mStartRandom = false;
    // Seconds since the roulette began, checked against RANDOM_TIME.
    float mPassTime = 0;
    float mCurPassTime = 0;  ///< Since the last hop.
    // The current gap between hops; each spin starts it again from mBaseRandomInterval.
    float mRandomInterval = 0;
};
