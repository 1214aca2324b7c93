#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Signal.h"
#include "sdk/Singleton.h"

namespace Tequora::Bundles::Internal::GDPR {

/// Gathers the player's consent to ads at every start. The consent service decides whether they see a form.
class ConsentMgr : public Singleton<ConsentMgr> {
public:
    /// Consent is settled, also by an error. A decision from an earlier run fires it inside `Init`, and the end of
    /// the gathering then fires it again.
    engine::Signal<> ConsentCallBackEvent;

    void Init();
    void ConsentCallBack() { ConsentCallBackEvent.Invoke(); }
    /// Consent has been obtained, or is not required.
    bool CanRequestAds() const;

private:
    void InitializeAdsConsent();
    bool IsShowTime() const;
    void GatherConsent();
    void OnConsentInfoUpdated(const std::optional<std::string>& error);
    void OnConsentComplete(const std::optional<std::string>& error);
};

/// A callback for a consent provider that reaches its platform through a bridge.
struct NativeCallback {
    std::function<void()> onCallBack;

    void operator()() const;
};

}  // namespace Tequora::Bundles::Internal::GDPR

namespace Tequora::Bundles::Internal::Consent {

/// A bridge callback whose answer is of no interest.
struct NativeCallback {
    void operator()() const {}
};

}  // namespace Tequora::Bundles::Internal::Consent
