#include "services/Components.h"

void RegisterServiceComponents([[maybe_unused]] engine::ComponentRegistry& registry) {
}
