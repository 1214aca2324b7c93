#include "engine/core/Json.h"

namespace engine::Json {

std::string Of(std::string_view text) {
    std::string json = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') json += '\\';
        const auto byte = static_cast<unsigned char>(c);
        json += byte < ' ' ? fmt::format("\\u{:04x}", byte) : std::string(1, c);
    }
    return json + '"';
}

Object& Object::AddJson(std::string_view name, std::string_view json) {
    mMembers += fmt::format("{}{}: {}", mMembers.empty() ? "" : ", ", Of(name), json);
    return *this;
}

}  // namespace engine::Json
