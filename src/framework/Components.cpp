#include "framework/Components.h"

void RegisterFrameworkComponents([[maybe_unused]] engine::ComponentRegistry& registry) {
}
