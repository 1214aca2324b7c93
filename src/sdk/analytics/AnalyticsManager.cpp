/*
 * Spreads events over game analytics, app analytics, social and attribution. Initialize stores the
 * settings and starts three of the services, while game analytics has its own start in
 * InstantiateGameStats. Progression events and the parameter-map form of custom events are sent
 * only if IsCheckKey passes. The settings and the pending tracking answer are kept in one State
 * shared by the static methods.
 */
#include "sdk/analytics/AnalyticsManager.h"

#include "sdk/TQLog.h"
#include "sdk/TQSDKBundleBehaviour.h"
#include "sdk/analytics/AppAnalyticsMgr.h"
#include "sdk/analytics/AttributionMgr.h"
#include "sdk/analytics/SocialMgr.h"
#include "sdk/consent/Tracking.h"
#include "services/GameAnalytics.h"
#include "services/Social.h"

namespace Tequora::Bundles::Internal::Analytics {

using services::Parameters;
using services::ParameterValue;
using services::Progression;

namespace {

constexpr std::string_view TAG = "TequoraAnalytics";

struct State {
    engine::Asset<SDKBundleSettings> settings;
    // True from the permission callback until the answer has been handed to the social service.
    bool waitSetSocialTrack = false;
};

services::GameAnalytics& GameStats() {
    return services::Use<services::GameAnalytics>();
}

void LogSent(std::string_view name) {
    TQLog::Log(TAG, fmt::format("Sending event {} to game analytics", name));
}

}  // namespace

const SDKBundleSettings* AnalyticsManager::Settings() {
    return engine::RunLocal<State>().settings.get();
}

void AnalyticsManager::Initialize(engine::Asset<SDKBundleSettings> settings, bool /*consent*/) {
    // Stored before the managers start, so that Settings() already returns them during their Init.
    engine::RunLocal<State>().settings = std::move(settings);
    AppAnalyticsMgr::Instance().Init();
    TQLog::Log(TQLog::kBundleTag, "Initializing app analytics");
    SocialMgr::Instance().Init();
    TQLog::Log(TQLog::kBundleTag, "Initializing social");
    AttributionMgr::Instance().Init();
    TQLog::Log(TQLog::kBundleTag, "Initializing attribution");
}

void AnalyticsManager::InstantiateGameStats() {
    GameStats().Start();
    TQLog::Log(TQLog::kBundleTag, "Initializing game analytics");
}

void AnalyticsManager::OnApplicationResume() {
    // Repeats Init only for a manager that has been initialized before, so a resume during the
    // wait for consent does not start social early.
    if (SocialMgr::Instance().IsInit()) SocialMgr::Instance().Init();
}

void AnalyticsManager::TrackCustomEvent(std::string_view eventName, std::span<const std::string> args) {
    std::string name(eventName);
    // The parts are joined with colons: "shop" with "open" and "3" becomes "shop:open:3". This
    // overload has no IsCheckKey test.
    for (const std::string& arg : args) name.append(":").append(arg);
    GameStats().DesignEvent(name);
    LogSent(name);
}

void AnalyticsManager::TrackCustomEvent(std::string_view eventName, const std::optional<Parameters>& map) {
    if (!TQSDKBundleBehaviour::IsCheckKey()) return;
    std::string name(eventName);
    if (map) {
        for (const auto& entry : *map) {
            // Each entry becomes an event of its own, built from eventName and not from the
            // previous name: "shop" with a=1 and b=2 sends "shop:a:1" and "shop:b:2". Without a
            // map the bare name is sent.
            name = fmt::format("{}:{}:{}", eventName, entry.name, entry.Text());
            GameStats().DesignEvent(name);
        }
    } else {
        GameStats().DesignEvent(name);
    }
    LogSent(name);
}

void AnalyticsManager::TrackGameStarted(std::string_view level) {
    // A start has no score yet, hence the empty optional; TrackGameFinished passes one for both
    // outcomes.
    if (TQSDKBundleBehaviour::IsCheckKey()) GameStats().ProgressionEvent(Progression::Start, level, std::nullopt);
}

void AnalyticsManager::TrackGameFinished(bool levelComplete, std::string_view level, int score) {
    if (!TQSDKBundleBehaviour::IsCheckKey()) return;
    GameStats().ProgressionEvent(levelComplete ? Progression::Complete : Progression::Fail, level, score);
}

void AnalyticsManager::InitSocialAdvertiserTracking(bool fromPermissionCallback) {
    bool& waitSetSocialTrack = engine::RunLocal<State>().waitSetSocialTrack;
    // The permission answer and the social service can become ready in either order, so the answer
    // is remembered. If the callback comes first, the flag stays set, and a later call with false
    // finishes the work once social is initialized. A call with false and no earlier answer
    // changes nothing.
    waitSetSocialTrack |= fromPermissionCallback;

    auto& social = services::Use<services::Social>();
    if (!waitSetSocialTrack || !social.IsInitialized()) return;
    waitSetSocialTrack = false;
    engine::Log::Info("【SocialTrackSet】");
    // The permission is read at this moment, not when the callback came, so the service gets the
    // current state.
    social.SetAdvertiserTracking(Tracking::isTrackingAllow());
}

// From here down, calls go straight to their managers, with no IsCheckKey test on the way.
void AnalyticsManager::TrackSocialCustomEvent(std::string_view eventName, const Parameters& map) {
    SocialMgr::Log_Event(eventName, map);
}

void AnalyticsManager::TrackSocialCustomEvent(std::string_view eventName, std::string_view param,
                                              const std::optional<ParameterValue>& value) {
    SocialMgr::Log_Event(eventName, param, value);
}

void AnalyticsManager::TrackSocialPurchaseEvent(float amount, std::string_view currency, const Parameters& map) {
    SocialMgr::Log_Purchase(amount, currency, map);
}

void AnalyticsManager::TrackAppAnalyticsCustomEvent(std::string_view eventName, std::string_view param,
                                                    const std::optional<ParameterValue>& value) {
    AppAnalyticsMgr::Instance().Log_Event(eventName, param, value);
}

void AnalyticsManager::TrackAttributionCustomEvent(std::string_view eventName, const Parameters& map) {
    AttributionMgr::Instance().LogEvent(eventName, map);
}

}  // namespace Tequora::Bundles::Internal::Analytics
