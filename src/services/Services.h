#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/TypeName.h"

/// The door to the outside. Each service is an interface, and a run has one provider for it:
///     services::Use<services::RateDialog>().ShowRate();
/// Providers call back on the main thread and on a later frame, unless the interface says otherwise.
namespace services {

/// Base of the interfaces.
class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;
};

namespace detail {
template <class Interface>
struct Slot {
    std::shared_ptr<Interface> provider;
};
}  // namespace detail

/// Sets the provider for the rest of the run. Call it before anything uses the service.
template <class Interface>
void Provide(std::shared_ptr<Interface> provider) {
    engine::RunLocal<detail::Slot<Interface>>().provider = std::move(provider);
}

/// Throws when the run has no provider.
template <class Interface>
Interface& Use() {
    const auto& provider = engine::RunLocal<detail::Slot<Interface>>().provider;
    if (!provider) throw std::logic_error("nothing provides the service " + std::string(engine::TypeName<Interface>()));
    return *provider;
}

}  // namespace services
