/*
 * Multiplies the alpha instead of setting it: 0.5 on a style at 0.5 leaves 0.25.
 */
#include "engine/ui/AlphaGroup.h"

#include "engine/ui/Brush.h"

namespace engine {

void AlphaGroup::Describe(Fields<AlphaGroup>& fields) {
    fields.Optional("alpha", &AlphaGroup::mAlpha);
}

void AlphaGroup::Restyle(WidgetStyle& style) const {
    style.alpha *= mAlpha;
}

}  // namespace engine
