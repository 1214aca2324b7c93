#pragma once

#include <vector>

#include "engine/render/Painter.h"

namespace engine {

/// Base of the effects that are made of sprites facing the camera. Their lengths are in their object's own units, so
/// one class serves the world and the interface.
class SpriteEffect : public Overlay {
public:
    static void Describe(Fields<SpriteEffect>& fields);

    int SortOrder() const override;

protected:
    struct Speck {
        Vec3 position{};  ///< World space.
        float size = 0;
        float degrees = 0;
        float alpha = 1;
        std::size_t colorIndex = 0;  ///< Wraps around the list of colours.
    };

    explicit SpriteEffect(int order) : mOrder(order) {}

    void Draw(Painter& painter, const Camera& camera, const Speck& speck) const;

private:
    Asset<Sprite> mSprite;
    std::vector<Color> mColors;
    int mOrder;  ///< Counts from the canvas above, if there is one.
};

}  // namespace engine
