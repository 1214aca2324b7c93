#include "shell/Components.h"

void RegisterShellComponents([[maybe_unused]] engine::ComponentRegistry& registry) {
}
