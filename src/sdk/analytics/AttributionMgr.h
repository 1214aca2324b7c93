#pragma once

#include "sdk/Singleton.h"
#include "sdk/analytics/Events.h"

namespace Tequora::Bundles::Internal::Analytics {

/// Wraps the attribution service, and tells it of every paid impression.
class AttributionMgr : public Singleton<AttributionMgr> {
public:
    void Init();
    void LogEvent(std::string_view eventName, const services::Parameters& map = {});

    /// The rest of a manager's life cycle, for which this one has no work.
    void InitMsg() {}
    void ClearMsg() {}
    void Clear() {}

private:
    void OnPaidEvent(const services::AdImpression& impression);
};

}  // namespace Tequora::Bundles::Internal::Analytics
