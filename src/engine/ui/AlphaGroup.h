#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// Fades its object and all below it.
class AlphaGroup : public Widget {
public:
    static void Describe(Fields<AlphaGroup>& fields);

    float Alpha() const { return mAlpha; }
    void SetAlpha(float alpha) { mAlpha = Clamp01(alpha); }

private:
    void Restyle(WidgetStyle& style) const override;

    float mAlpha = 1;
};

}  // namespace engine
