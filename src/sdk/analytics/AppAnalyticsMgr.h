#pragma once

#include <vector>

#include "sdk/Singleton.h"
#include "sdk/analytics/Events.h"
#include "services/AppAnalytics.h"

namespace Tequora::Bundles::Internal::Analytics {

/// Wraps the app-analytics service, and holds its events back until its check has succeeded. It reports each paid
/// impression, and the sum of the ad revenue whenever that reaches a cent.
class AppAnalyticsMgr : public Singleton<AppAnalyticsMgr> {
public:
    void Init();
    float LastADRevenue() const { return m_lastADRevenue; }

    /// One event with all of the parameters.
    void Log_Event(std::string_view eventName, const services::Parameters& parameters);
    void Log_Event(std::string_view eventName, std::string_view param,
                   const std::optional<services::ParameterValue>& value);
    /// One event for each entry, with its value as text; without a map, one event without parameters.
    void TrackEvent(std::string_view eventName, const std::optional<services::Parameters>& map);

private:
    void OnChecked(services::Availability result);
    void TrackStoredEvent();

    void OnPaidEvent(const services::AdImpression& impression);
    void AddRevenue(double revenue);
    void LogTotalAdRevenue(double total);
    void LogTotalRevenue(double total);
    void SetLastADRevenue(float revenue);

    float m_lastADRevenue = 0;  ///< US dollars not yet reported as a sum.
    bool isInit = false;
    std::vector<std::string> storedEvent;
    std::vector<StoredEvent> storedParameterEvent;
    std::vector<StoredEvent> storedComplexEvent;
};

}  // namespace Tequora::Bundles::Internal::Analytics
