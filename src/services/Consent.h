#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "services/Services.h"

namespace services {

NAMED_ENUM(ConsentStatus, Unknown, NotRequired, Required, Obtained);

struct ConsentRequest {
    bool underAge = false;
    /// Treats the test devices as if they were in the European Economic Area.
    bool debugGeographyEea = false;
    std::vector<std::string> testDevices;
};

/// Finds out whether the player has to agree to personalised ads, asks them, and remembers the answer across runs.
class Consent : public Service {
public:
    /// Gets the error's message, or nothing on success.
    using Done = std::function<void(const std::optional<std::string>& error)>;

    /// Starts the service's ad runtime, with its callbacks on the main thread.
    virtual void Start() = 0;
    /// Whether the game pauses beneath a full-screen ad, on platforms that leave the choice to it.
    virtual void SetPauseOnBackground(bool pause) = 0;
    /// Forgets what earlier runs found out.
    virtual void Reset() = 0;
    virtual ConsentStatus Status() const = 0;
    virtual void UpdateInformation(const ConsentRequest& request, Done done) = 0;
    virtual void ShowFormIfRequired(Done done) = 0;
};

}  // namespace services
