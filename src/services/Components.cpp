#include "services/Components.h"

#include "services/local/LocalServices.h"
#include "services/local/Views.h"

void RegisterServiceComponents(engine::ComponentRegistry& registry) {
    registry.Add<services::AdBanner>();
    registry.Add<services::AdCard>();
    registry.Add<services::ConsentForm>();
    registry.Add<services::LocalServices>();
    registry.Add<services::RateThanks>();
}
