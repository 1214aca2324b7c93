#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// A widget that is seen: an image or a label.
class Graphic : public Widget {
public:
    static void Describe(Fields<Graphic>& fields);

    Color GetColor() const { return mColor; }
    void SetColor(Color color) { mColor = color; }
    float Alpha() const { return mColor.a; }
    void SetAlpha(float alpha) { mColor.a = alpha; }

    /// A target's rectangle catches the pointer, however transparent it is.
    void SetTarget(bool target) { mTarget = target; }
    bool IsTarget() const { return mTarget; }

private:
    bool CatchesPointer() const override { return mTarget; }

    Color mColor;
    bool mTarget = false;
};

}  // namespace engine
