#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "services/Services.h"

namespace services {

NAMED_ENUM(AdFormat, Interstitial, Rewarded, Banner);
NAMED_ENUM(AdErrorCode, NoFill, NotReady, DisplayFailed);

struct AdError {
    AdErrorCode code;
    std::string message;
};

/// One showing of an ad that was paid for.
struct AdImpression {
    double revenue = 0;  ///< US dollars.
    std::string network;
    std::string unitId;
    std::string format;
    std::string placement;
};

/// What the network tells about the ads of one format.
struct AdCallbacks {
    engine::Signal<> loaded;
    engine::Signal<const AdError&> loadFailed;
    engine::Signal<> displayed;
    engine::Signal<const AdError&> displayFailed;
    engine::Signal<> clicked;
    engine::Signal<> rewardEarned;
    engine::Signal<> hidden;
    engine::Signal<const AdImpression&> revenuePaid;
    /// A banner has grown over the game, and has shrunk back.
    engine::Signal<> expanded;
    engine::Signal<> collapsed;
};

/// Ad mediation: full-screen ads that are loaded and then shown once, and a banner that refreshes itself.
class AdNetwork : public Service {
public:
    virtual void SetKey(std::string_view key) = 0;
    virtual void SetUserConsent(bool consented) = 0;
    virtual void SetAgeRestricted(bool restricted) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    /// Answered by `ready`.
    virtual void Start() = 0;
    virtual void ShowDebugger() = 0;
    virtual void SetVerboseLogging(bool verbose) = 0;

    /// For the two full-screen formats. Showing an ad that is not ready is a display failure.
    virtual void Load(AdFormat format, std::string_view unitId) = 0;
    virtual bool IsReady(AdFormat format, std::string_view unitId) const = 0;
    virtual void Show(AdFormat format, std::string_view unitId) = 0;

    /// The banner stands at the bottom centre of the screen, hidden until it is asked for.
    virtual void CreateBanner(std::string_view unitId) = 0;
    virtual void ShowBanner(std::string_view unitId) = 0;
    virtual void HideBanner(std::string_view unitId) = 0;
    virtual void DestroyBanner(std::string_view unitId) = 0;
    virtual void SetBannerBackground(std::string_view unitId, engine::Color color) = 0;
    /// Pixels, at the screen's present width.
    virtual float BannerHeight() const = 0;

    AdCallbacks& On(AdFormat format) { return mCallbacks[static_cast<std::size_t>(format)]; }

    engine::Signal<> ready;

private:
    std::array<AdCallbacks, 3> mCallbacks;
};

}  // namespace services
