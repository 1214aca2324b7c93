/*
 * Gives a light its three described colours and keeps it in the light roster from OnEnable until
 * OnDisable.
 */
#include "engine/render/Light.h"

#include "engine/scene/Roster.h"

namespace engine {

void Light::Describe(Fields<Light>& fields) {
    fields.Optional("direct", &Light::direct);
    fields.Optional("sky", &Light::sky);
    fields.Optional("ground", &Light::ground);
}

void Light::OnEnable() {
    Roster<Light>::Join(*this);
}

void Light::OnDisable() {
    Roster<Light>::Leave(*this);
}

}  // namespace engine
