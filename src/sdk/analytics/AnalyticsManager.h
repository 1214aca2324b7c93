#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "sdk/SDKBundleSettings.h"
#include "services/Parameters.h"

namespace Tequora::Bundles::Internal::Analytics {

/// What a further analytics service has to offer.
class IAnalyticsProvider {
public:
    virtual ~IAnalyticsProvider() = default;
    virtual void Initialize(bool consent) = 0;
};

/// Starts the four analytics services, and routes each kind of event to the one that takes it.
class AnalyticsManager {
public:
    /// Starts all but game analytics. None of the three services asks for `consent`.
    static void Initialize(engine::Asset<SDKBundleSettings> settings, bool consent);
    /// Null before `Initialize`.
    static const SDKBundleSettings* Settings();
    /// Starts game analytics.
    static void InstantiateGameStats();
    static void OnApplicationResume();

    static void TrackCustomEvent(std::string_view eventName, std::span<const std::string> args);

    /// These three send only for store installs.
    static void TrackCustomEvent(std::string_view eventName, const std::optional<services::Parameters>& map);
    static void TrackGameStarted(std::string_view level);
    static void TrackGameFinished(bool levelComplete, std::string_view level, int score);

    /// Passes the platform's tracking permission on. One that arrives before the social service is ready waits for
    /// the next call.
    static void InitSocialAdvertiserTracking(bool fromPermissionCallback);
    static void TrackSocialCustomEvent(std::string_view eventName, const services::Parameters& map);
    static void TrackSocialCustomEvent(std::string_view eventName, std::string_view param,
                                       const std::optional<services::ParameterValue>& value);
    static void TrackSocialPurchaseEvent(float amount, std::string_view currency, const services::Parameters& map);
    static void TrackAppAnalyticsCustomEvent(std::string_view eventName, std::string_view param,
                                             const std::optional<services::ParameterValue>& value);
    static void TrackAttributionCustomEvent(std::string_view eventName, const services::Parameters& map);
};

}  // namespace Tequora::Bundles::Internal::Analytics
