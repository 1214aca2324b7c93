#include "engine/core/Handle.h"

#include <map>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "engine/core/Runtime.h"

namespace engine {

void Lifeline::Release(State* state) {
    if (--state->holders == 0) delete state;
}

Tracked::Tracked() : mLife(new Lifeline::State) {}

Tracked::~Tracked() {
    EndLife();
}

namespace {

/// By class name, the first fault that cost a component of it.
struct LeftOut {
    std::map<std::string, std::string, std::less<>> why;
};

}  // namespace

void NoteLeftOut(std::string_view className, std::string_view why) {
    RunLocal<LeftOut>().why.try_emplace(std::string(className), why);
}

void ThrowDeadHandle(std::string_view typeName) {
    std::string message = fmt::format("use of a missing or destroyed {}", typeName);
    // A class is noted by its name without its namespace, as templates name it.
    const std::string_view className = typeName.substr(typeName.rfind(':') + 1);
    try {
        const auto& why = RunLocal<LeftOut>().why;
        if (const auto found = why.find(className); found != why.end()) message += ", since " + found->second;
    } catch (const std::logic_error&) {
        // No run, so nothing was left out.
    }
    throw std::logic_error(message);
}

}  // namespace engine
