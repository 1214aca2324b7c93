#include "economy/Components.h"

void RegisterEconomyComponents([[maybe_unused]] engine::ComponentRegistry& registry) {
}
