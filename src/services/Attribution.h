#pragma once

#include <string>
#include <string_view>

#include "services/Parameters.h"
#include "services/Services.h"

namespace services {

struct AttributionKeys {
    std::string apiKey;
    std::string secret;
    std::string socialAppId;
};

struct AdRevenue {
    std::string platform;
    std::string currency;
    double revenue = 0;
    std::string unitId;
    std::string network;
    std::string placement;
};

/// Ties events and ad revenue to the campaign that brought the player.
class Attribution : public Service {
public:
    virtual void Start(const AttributionKeys& keys) = 0;
    /// Replaces an earlier value. False when the service refuses it.
    virtual bool SetGlobalProperty(std::string_view name, std::string_view value) = 0;
    virtual void LogEvent(std::string_view name, const Parameters& attributes) = 0;
    virtual void LogAdRevenue(const AdRevenue& record) = 0;
};

}  // namespace services
