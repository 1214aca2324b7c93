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

/// By class name, the first fault that cost a component of it, and the first of all.
struct LeftOut {
    std::map<std::string, std::string, std::less<>> why;
    std::string first;
};

}  // namespace

void NoteLeftOut(std::string_view className, std::string_view why) {
    LeftOut& leftOut = RunLocal<LeftOut>();
    leftOut.why.try_emplace(std::string(className), why);
    if (leftOut.first.empty()) leftOut.first = why;
}

void ThrowDeadHandle(std::string_view typeName) {
    std::string message = fmt::format("use of a missing or destroyed {}", typeName);
    // A class is noted by its name without its namespace, as templates name it.
    const std::string_view className = typeName.substr(typeName.rfind(':') + 1);
    try {
        const LeftOut& leftOut = RunLocal<LeftOut>();
        if (const auto found = leftOut.why.find(className); found != leftOut.why.end()) {
            message += ", since " + found->second;
        } else if (!leftOut.first.empty()) {
            // What was left out may have been what fills this handle.
            message += ", perhaps since " + leftOut.first;
        }
    } catch (const std::logic_error&) {
        // No run, so nothing was left out.
    }
    throw std::logic_error(message);
}

}  // namespace engine
