/*
 * Keeps each overlay in the overlay roster from OnEnable until OnDisable.
 */
#include "engine/render/Painter.h"

#include "engine/scene/Roster.h"

namespace engine {

void Overlay::OnEnable() {
    Roster<Overlay>::Join(*this);
}

void Overlay::OnDisable() {
    Roster<Overlay>::Leave(*this);
}

}  // namespace engine
