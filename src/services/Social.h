#pragma once

#include <functional>
#include <string_view>

#include "services/Parameters.h"
#include "services/Services.h"

namespace services {

/// A social network's app events. It takes them only while it is initialised.
class Social : public Service {
public:
    /// `done` is also called when the start has failed. `gameShown` tells when the service's own interface covers the
    /// game, and when it has gone.
    virtual void Start(std::function<void()> done, std::function<void(bool)> gameShown) = 0;
    virtual bool IsInitialized() const = 0;

    virtual void SetAutomaticEvents(bool enabled) = 0;
    virtual void SetAdvertiserTracking(bool allowed) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogEvent(std::string_view name, const Parameters& parameters) = 0;
    virtual void LogRevenue(float amount, std::string_view currency, const Parameters& parameters) = 0;
};

}  // namespace services
