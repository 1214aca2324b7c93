#include "sdk/analytics/AttributionMgr.h"

#include "sdk/SDKBundle.h"
#include "sdk/TQLog.h"
#include "services/Attribution.h"

namespace Tequora::Bundles::Internal::Analytics {

namespace {

services::Attribution& Service() {
    return services::Use<services::Attribution>();
}

}  // namespace

void AttributionMgr::Init() {
    Service().Start({.apiKey = SDKBundle::GetAttributionAPIKey(),
                     .secret = SDKBundle::GetAttributionSecretkey(),
                     .socialAppId = SDKBundle::GetSocialAppID()});
    ListenToAdRevenue(this, &AttributionMgr::OnPaidEvent);
    const bool accepted = Service().SetGlobalProperty("app version", engine::Runtime::Current().Setup().version);
    TQLog::Log("Attribution", fmt::format("SetGlobalProperty {}", FlagText(accepted)));
}

void AttributionMgr::LogEvent(std::string_view eventName, const services::Parameters& map) {
    Service().LogEvent(eventName, map);
}

void AttributionMgr::OnPaidEvent(const services::AdImpression& impression) {
    Service().LogAdRevenue({.platform = PLATFORM,
                            .currency = kCurrency,
                            .revenue = impression.revenue,
                            .unitId = impression.unitId,
                            .network = impression.network,
                            .placement = impression.placement});
}

}  // namespace Tequora::Bundles::Internal::Analytics
