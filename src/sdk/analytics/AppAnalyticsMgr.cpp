#include "sdk/analytics/AppAnalyticsMgr.h"

#include "engine/prefs/Prefs.h"
#include "sdk/SDKBundle.h"
#include "sdk/TQLog.h"

namespace Tequora::Bundles::Internal::Analytics {

using namespace engine;
using services::Availability;
using services::Parameters;

namespace {

constexpr std::string_view LAST_AD_REVENUE_KEY = "AD_REVENUE_001";
constexpr float kCent = 0.01f;

services::AppAnalytics& Service() {
    return services::Use<services::AppAnalytics>();
}

}  // namespace

void AppAnalyticsMgr::Init() {
    m_lastADRevenue = Prefs::Current().FindFloat(LAST_AD_REVENUE_KEY).value_or(0);
    Service().CheckAvailability([this, &runtime = Runtime::Current()](Availability result) {
        // This is a worker thread, which may touch nothing but the runtime's queue.
        runtime.Post([this, result] { OnChecked(result); });
    });
    ListenToAdRevenue(this, &AppAnalyticsMgr::OnPaidEvent);
}

void AppAnalyticsMgr::OnChecked(Availability result) {
    if (result != Availability::Available) {
        TQLog::LogE(TQLog::kBundleTag, fmt::format("App analytics cannot start: {}", result));
        return;
    }
    TQLog::Log(TQLog::kBundleTag, "App analytics is ready");
    isInit = true;
    TrackStoredEvent();
}

void AppAnalyticsMgr::Log_Event(std::string_view eventName, const Parameters& parameters) {
    if (parameters.empty()) {
        TrackEvent(eventName, std::nullopt);
    } else if (isInit) {
        Service().LogEvent(eventName, parameters);
    } else {
        storedParameterEvent.push_back({std::string(eventName), parameters});
    }
}

void AppAnalyticsMgr::Log_Event(std::string_view eventName, std::string_view param,
                                const std::optional<services::ParameterValue>& value) {
    TrackEvent(eventName, PairOf(param, value));
}

void AppAnalyticsMgr::TrackEvent(std::string_view eventName, const std::optional<Parameters>& map) {
    if (isInit && map) {
        for (const auto& entry : *map) Service().LogEvent(eventName, {{entry.name, entry.Text()}});
    } else if (isInit) {
        Service().LogEvent(eventName, {});
    } else if (map) {
        storedComplexEvent.push_back({std::string(eventName), *map});
    } else {
        storedEvent.emplace_back(eventName);
    }
}

void AppAnalyticsMgr::TrackStoredEvent() {
    for (const auto& name : std::exchange(storedEvent, {})) TrackEvent(name, std::nullopt);
    for (const auto& [name, map] : std::exchange(storedComplexEvent, {})) TrackEvent(name, map);
    for (const auto& [name, parameters] : std::exchange(storedParameterEvent, {})) Log_Event(name, parameters);
}

void AppAnalyticsMgr::OnPaidEvent(const services::AdImpression& impression) {
    if (!isInit) return;
    const Parameters parameters{
        {"ad_platform", PLATFORM},        {"ad_source", impression.network}, {"ad_unit_name", impression.unitId},
        {"ad_format", impression.format}, {"value", impression.revenue},     {"currency", kCurrency},
    };
    Log_Event("ad_impression", parameters);
    Log_Event("Ad_Impression_Revenue", parameters);
    AddRevenue(impression.revenue);
}

void AppAnalyticsMgr::AddRevenue(double revenue) {
    const double sum = revenue + m_lastADRevenue;
    if (sum >= kCent) {
        SetLastADRevenue(0);
        LogTotalAdRevenue(sum);
        LogTotalRevenue(sum);
    } else {
        SetLastADRevenue(static_cast<float>(sum));
    }
}

void AppAnalyticsMgr::LogTotalAdRevenue(double total) {
    Log_Event("Total_Ads_Revenue_001", {{"ad_platform", PLATFORM}, {"value", total}, {"currency", kCurrency}});
    SDKBundle::TrackSocialFakePurchaseEvent(static_cast<float>(total), kCurrency, {{"ad_platform", PLATFORM}});
}

void AppAnalyticsMgr::LogTotalRevenue(double total) {
    Log_Event("Total_Revenue", {{"value", total}, {"currency", kCurrency}});
}

void AppAnalyticsMgr::SetLastADRevenue(float revenue) {
    m_lastADRevenue = revenue;
    Prefs::Current().SetFloat(LAST_AD_REVENUE_KEY, revenue);
}

}  // namespace Tequora::Bundles::Internal::Analytics
