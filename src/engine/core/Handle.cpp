#include "engine/core/Handle.h"

#include <stdexcept>

#include <fmt/format.h>

namespace engine {

void Lifeline::Release(State* state) {
    if (--state->holders == 0) delete state;
}

Tracked::Tracked() : mLife(new Lifeline::State) {}

Tracked::~Tracked() {
    EndLife();
}

void ThrowDeadHandle(std::string_view typeName) {
    throw std::logic_error(fmt::format("use of a missing or destroyed {}", typeName));
}

}  // namespace engine
