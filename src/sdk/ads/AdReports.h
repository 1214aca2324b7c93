#pragma once

#include <string_view>

#include "sdk/SDKBundle.h"
#include "sdk/ads/AdsHandler.h"

/// The two kinds of report that the ad manager and the adapter both send.
namespace Tequora::Bundles::Internal {

/// A step of the ad funnel, as a design event.
template <class... Parts>
void ReportFunnel(const Parts&... parts) {
    SDKBundle::TrackCustomEvent(AdsHandler::AD_TOTAL_EVENT, parts...);
}

/// An event without parameters, to every service but game analytics.
inline void ReportToMarketing(std::string_view eventName) {
    SDKBundle::TrackSocialCustomEvent(eventName);
    SDKBundle::TrackAppAnalyticsCustomEvent(eventName);
    SDKBundle::TrackAttributionCustomEvent(eventName);
}

}  // namespace Tequora::Bundles::Internal
