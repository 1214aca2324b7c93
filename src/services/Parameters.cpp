#include "services/Parameters.h"

#include "engine/core/Strings.h"

namespace services {

std::string Parameter::Text() const {
    if (const double* number = std::get_if<double>(&value)) return engine::GeneralText(*number, 15);
    return std::get<std::string>(value);
}

}  // namespace services
