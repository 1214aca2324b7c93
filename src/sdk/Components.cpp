#include "sdk/Components.h"

void RegisterSdkComponents([[maybe_unused]] engine::ComponentRegistry& registry) {
}
