#pragma once

#include <optional>
#include <string_view>

#include "services/AdNetwork.h"
#include "services/Services.h"

namespace services {

NAMED_ENUM(Progression, Start, Complete, Fail);

/// Events about how the game is played. It has its own keys, and drops whatever is sent before `Start`.
class GameAnalytics : public Service {
public:
    virtual void Start() = 0;
    /// The parts of the name are joined by ':', as in "FactoryUnlock:0003".
    virtual void DesignEvent(std::string_view name) = 0;
    virtual void AdShown(AdFormat format, std::string_view network, std::string_view placement) = 0;
    virtual void ProgressionEvent(Progression status, std::string_view level, std::optional<int> score) = 0;
};

}  // namespace services
