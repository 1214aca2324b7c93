#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Enum.h"
#include "services/Parameters.h"
#include "services/Services.h"

namespace services {

NAMED_ENUM(Availability, Available, Unavailable);

/// Named events with parameters. It takes them only after its check has found it available.
class AppAnalytics : public Service {
public:
    /// `done` is called on a worker thread, and never after the provider has been destroyed.
    virtual void CheckAvailability(std::function<void(Availability)> done) = 0;
    virtual void LogEvent(std::string_view name, const Parameters& parameters) = 0;
};

}  // namespace services
