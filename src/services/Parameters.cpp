#include "services/Parameters.h"

#include <fmt/format.h>

namespace services {

std::string Parameter::Text() const {
    return std::visit([](const auto& held) { return fmt::to_string(held); }, value);
}

}  // namespace services
