/*
 * Names the fields that a template may set on any graphic.
 */
#include "engine/ui/Graphic.h"

namespace engine {

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Optional("color", &Graphic::mColor);
    fields.Optional("target", &Graphic::mTarget);
}

}  // namespace engine
