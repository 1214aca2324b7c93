#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A tinted sprite, or a plain colour when it has none. A sprite with a slice border is nine-sliced, and keeps its
/// round ends while it fills.
class Image : public Graphic {
public:
    static void Describe(Fields<Image>& fields);

    const Asset<Sprite>& GetSprite() const { return mSprite; }
    void SetSprite(Asset<Sprite> sprite) { mSprite = std::move(sprite); }

    /// The part that is shown, counted from the left: 0 to 1.
    float FillAmount() const { return mFill.value_or(1); }
    void SetFillAmount(float amount);
    /// Whether it was ever given a fill amount.
    bool IsFilled() const { return mFill.has_value(); }

private:
    void Paint(const Brush& brush) const override;

    Asset<Sprite> mSprite;
    std::optional<float> mFill;
    float mSliceScale = 1;
    bool mKeepAspect = false;
};

}  // namespace engine
