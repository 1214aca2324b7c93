/*
 * Keeps an obstacle on the roster while it is enabled, where `NavSurface` looks to notice that one
 * has come or gone.
 */
#include "engine/nav/NavObstacle.h"

#include "engine/scene/Roster.h"

namespace engine {

void NavObstacle::Describe(Fields<NavObstacle>& fields) {
    fields.Optional("center", &NavObstacle::mCenter);
    fields.Optional("size", &NavObstacle::mSize, AtLeast(0));
}

void NavObstacle::OnEnable() {
    Roster<NavObstacle>::Join(*this);
}

void NavObstacle::OnDisable() {
    Roster<NavObstacle>::Leave(*this);
}

}  // namespace engine
