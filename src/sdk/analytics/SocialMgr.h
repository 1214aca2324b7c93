#pragma once

#include <vector>

#include "sdk/Singleton.h"
#include "sdk/analytics/Events.h"

namespace Tequora::Bundles::Internal::Analytics {

/// Wraps the social service, and holds its events back until it has come up.
class SocialMgr : public Singleton<SocialMgr> {
public:
    /// Starts the service, or reports an activation when it is up already.
    void Init();
    /// A start has ended, well or not.
    bool IsInit() const { return isInit; }

    static void Log_Event(std::string_view eventName, std::string_view param,
                          const std::optional<services::ParameterValue>& value);
    static void Log_Event(std::string_view eventName, const services::Parameters& map);
    /// Dropped while the service is not up.
    static void Log_Purchase(float amount, std::string_view currency, const services::Parameters& map);

private:
    void InitCallback();
    void TrackEvent(std::string_view eventName, const services::Parameters& map);
    void TrackStoredEvent();

    bool isInit = false;
    std::vector<std::string> storedEvent;
    std::vector<StoredEvent> storedComplexEvent;
};

}  // namespace Tequora::Bundles::Internal::Analytics
