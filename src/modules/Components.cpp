#include "modules/Components.h"

void RegisterModuleComponents([[maybe_unused]] engine::ComponentRegistry& registry) {
}
