#pragma once

#include <string_view>

namespace engine {

/// The name of a type with its namespaces, as in "K417Hospital::Factory".
template <class T>
constexpr std::string_view FullTypeName() {
    const std::string_view signature = __PRETTY_FUNCTION__;
    const auto start = signature.find("T = ") + 4;
    return signature.substr(start, signature.find_first_of(";]", start) - start);
}

/// The name of a type without its namespaces, as in "Factory".
template <class T>
constexpr std::string_view TypeName() {
    const std::string_view full = FullTypeName<T>();
    const auto scope = full.substr(0, full.find('<')).rfind("::");
    return scope == std::string_view::npos ? full : full.substr(scope + 2);
}

}  // namespace engine
