#pragma once

#include <string>

#include "services/Services.h"

namespace services {

/// Tells where the game was installed from.
class InstallSource : public Service {
public:
    /// Empty when no installer was involved. Throws when the platform cannot be asked.
    virtual std::string GetPackageInstallerName() const = 0;
};

}  // namespace services
