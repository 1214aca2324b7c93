#pragma once

#include <string>
#include <variant>
#include <vector>

namespace services {

using ParameterValue = std::variant<std::string, double>;

/// A named text or number that goes with an analytics event.
struct Parameter {
    std::string name;
    ParameterValue value;

    /// The value as text; a number in its general form, as "5" or "1E+20".
    std::string Text() const;
};

using Parameters = std::vector<Parameter>;

}  // namespace services
