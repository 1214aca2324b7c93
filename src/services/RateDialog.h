#pragma once

#include "services/Services.h"

namespace services {

/// The platform's dialog for rating the game. The game learns nothing of what the player does in it.
class RateDialog : public Service {
public:
    virtual void ShowRate() = 0;
};

}  // namespace services
