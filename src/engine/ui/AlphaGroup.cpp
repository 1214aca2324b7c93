#include "engine/ui/AlphaGroup.h"

#include "engine/ui/Brush.h"

namespace engine {

void AlphaGroup::Describe(Fields<AlphaGroup>& fields) {
    fields.Optional("alpha", &AlphaGroup::mAlpha);
    fields.Optional("blocksPointer", &AlphaGroup::mBlocksPointer);
}

void AlphaGroup::Restyle(WidgetStyle& style) const {
    style.alpha *= mAlpha;
    if (!mBlocksPointer) style.catchesPointer = false;
}

}  // namespace engine
