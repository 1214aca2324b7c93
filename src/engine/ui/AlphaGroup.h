#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// Fades its object and all below it, and can let the pointer through them.
class AlphaGroup : public Widget {
public:
    static void Describe(Fields<AlphaGroup>& fields);

    float Alpha() const { return mAlpha; }
    void SetAlpha(float alpha) { mAlpha = Clamp01(alpha); }
    bool BlocksPointer() const { return mBlocksPointer; }
    void SetBlocksPointer(bool blocks) { mBlocksPointer = blocks; }

private:
    void Restyle(WidgetStyle& style) const override;

    float mAlpha = 1;
    bool mBlocksPointer = true;
};

}  // namespace engine
