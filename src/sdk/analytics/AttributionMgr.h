#pragma once

#include "sdk/Singleton.h"
#include "sdk/analytics/Events.h"

namespace Tequora::Bundles::Internal::Analytics {

/// Wraps the attribution service, and tells it of every paid impression.
class AttributionMgr : public Singleton<AttributionMgr> {
public:
    void Init();
    void LogEvent(std::string_view eventName, const services::Parameters& map = {});

private:
    void OnPaidEvent(const services::AdImpression& impression);
};

}  // namespace Tequora::Bundles::Internal::Analytics
