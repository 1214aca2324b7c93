#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;

/// A one-channel picture made by the engine: a glyph or its outline.
struct Coverage {
    std::uint64_t id = 0;  ///< Never the same for two different pictures in one run.
    IVec2 size{};
    std::vector<std::uint8_t> alpha;  ///< Top row first.
};

/// A sprite, with the pixel size to rasterise the whole of it at. Keep that size steady while a thing animates.
struct SpritePicture {
    const Sprite* sprite = nullptr;
    IVec2 pixels{};
};

/// What a quad shows; with nothing, its plain colour.
using Picture = std::variant<std::monostate, SpritePicture, const Coverage*>;

struct Quad {
    std::array<Vec3, 4> corners{};  ///< World space: bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> uv{Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)};  ///< (0, 0) is the picture's bottom left.
    Color color;
    Picture picture;
};

/// The renderer as flat things see it. Later calls cover earlier ones, and neither side of a quad is culled.
class Painter {
public:
    virtual void Draw(const Quad& quad) = 0;
    /// Draws the active models on and below `root`, lit and depth-tested among themselves: a 3D model in a window.
    virtual void DrawModels(const SceneObject& root) = 0;
    /// Limits what follows to a rectangle of screen pixels.
    virtual void SetClip(std::optional<Rect> clip) = 0;

protected:
    ~Painter() = default;
};

/// Something flat, painted over the models by each camera that sees its layer: a canvas, particles, a trail.
class Overlay : public Component {
public:
    /// Overlays paint in rising order, and far to near within one order.
    virtual int SortOrder() const = 0;
    virtual void Paint(Painter& painter, const Camera& camera) const = 0;
    /// Whether the models below it are shown only by its own calls of `DrawModels`, and not by the cameras.
    virtual bool OwnsModels() const { return false; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
