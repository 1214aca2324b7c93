#include "world/Components.h"

void RegisterWorldComponents([[maybe_unused]] engine::ComponentRegistry& registry) {
}
