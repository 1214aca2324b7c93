/*
 * Loads the bundle's settings on demand and passes events on to AnalyticsManager. The getters in
 * the header read through Values, which falls back to initial settings when no asset is found. The
 * game events go through the variadic TrackCustomEvent, which turns its arguments into texts and
 * ends in TrackParts.
 */
#include "sdk/SDKBundle.h"

#include "engine/core/Runtime.h"
#include "sdk/TQLog.h"
#include "sdk/analytics/AnalyticsManager.h"

using services::Parameters;
using services::ParameterValue;
using Tequora::Bundles::Internal::Analytics::AnalyticsManager;

const SDKBundle::Settings* SDKBundle::SDKSettings() {
    struct Cache {
        engine::Asset<Settings> sdkSettings;
    };
    // The cache belongs to the current run. Only a successful load fills it, so while the asset is
    // missing each call tries to load it again.
    auto& sdkSettings = engine::RunLocal<Cache>().sdkSettings;
    if (!sdkSettings) sdkSettings = Settings::Load();
    return sdkSettings.get();
}

const SDKBundle::Settings& SDKBundle::Values() {
    // Static, because some getters return references into these settings, which must outlive the
    // call.
    static const Settings initial;
    const Settings* loaded = SDKSettings();
    return loaded ? *loaded : initial;
}

void SDKBundle::TrackParts(std::string_view eventName, std::span<const std::string> parts) {
    // The limit only causes a log line: with five parts the error is written, and all five are
    // still handed on.
    if (parts.size() > maxEventCount) {
        TQLog::LogE("Event Error", fmt::format("More than  {} events count, please use other methods!", maxEventCount));
    }
    AnalyticsManager::TrackCustomEvent(eventName, parts);
}

void SDKBundle::TrackCustomEvent(std::string_view eventName, const std::optional<Parameters>& map) {
    AnalyticsManager::TrackCustomEvent(eventName, map);
}

void SDKBundle::GameLevelEvent(int worldID, int level) {
    // Integers are no parameter map, so this picks the variadic overload. World 2 and level 5 are
    // sent as "level:2:5".
    TrackCustomEvent("level", worldID, level);
}

void SDKBundle::GameProductionEvent(int worldID, int index) {
    TrackCustomEvent("production", worldID, index);
}

void SDKBundle::OnGameStarted(std::string_view level) {
    TrackCustomEvent("GameStarted", level);
}

void SDKBundle::GameSuccess(std::string_view level, int score) {
    TrackCustomEvent("GameSuccess", level, score);
}

void SDKBundle::GameFailed(std::string_view level, int score) {
    TrackCustomEvent("GameFailed", level, score);
}

void SDKBundle::TrackSocialCustomEvent(std::string_view eventName, std::string_view param,
                                       const std::optional<ParameterValue>& value) {
    AnalyticsManager::TrackSocialCustomEvent(eventName, param, value);
}

void SDKBundle::TrackSocialCustomEvent(std::string_view eventName, const Parameters& map) {
    AnalyticsManager::TrackSocialCustomEvent(eventName, map);
}

void SDKBundle::TrackSocialFakePurchaseEvent(float amount, std::string_view currency, const Parameters& map) {
    // The social service receives this through its purchase call, with the amount and currency
    // just as the caller gave them.
    AnalyticsManager::TrackSocialPurchaseEvent(amount, currency, map);
}

void SDKBundle::TrackAppAnalyticsCustomEvent(std::string_view eventName, std::string_view param,
                                             const std::optional<ParameterValue>& value) {
    AnalyticsManager::TrackAppAnalyticsCustomEvent(eventName, param, value);
}

void SDKBundle::TrackAttributionCustomEvent(std::string_view eventName, const Parameters& map) {
    AnalyticsManager::TrackAttributionCustomEvent(eventName, map);
}
