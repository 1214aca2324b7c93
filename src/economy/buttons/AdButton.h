#pragma once

#include "engine/core/Signal.h"
#include "shell/AdPlacement.h"

namespace engine {
class Button;
}

/// Base of a button that either does its normal thing or offers a rewarded ad in its place. Its owner builds it over an
/// art view, refreshes it, and does the work when `mCommonEvent` is raised.
class AdButton : public engine::Tracked {
public:
    /// Whether the placement's ad skips are used up for today.
    static bool IsAtDailyCap(const AdPlacement& adType);

    /// The press.
    void OnNormal();
    /// The grant after an ad.
    void SuccessAD();

    /// False for the normal action, true for one that an ad paid for.
    engine::Signal<bool> mCommonEvent;
    /// Just before an ad is asked for. The grant comes seconds later, so an owner that may show something else by then
    /// notes here what was pressed.
    engine::Signal<> mAdRequested;

protected:
    explicit AdButton(engine::Button* button);

    /// Shows an interstitial when one is due, and then answers true.
    static bool ShowDueInterstitial();

    AdPlacement mAdType;

private:
    /// False swallows the press.
    virtual bool AcceptPress() { return true; }
    virtual bool NeedsAd() const = 0;
    /// A grant that is for the world in which it was asked for is dropped in any other.
    virtual bool IsForOneWorld() const { return false; }

    void RequestAd();
};
