#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/ui/LayoutRect.h"

namespace engine {

struct WidgetStyle;

/// Paints the widgets on and below its object, parents first and in child order.
///
/// Given a camera it is a screen canvas: it places itself in front of that camera and fills the view. Without one it
/// stands in the world as its object does. A canvas inside another only gives that part an order of its own.
class Canvas : public Overlay {
public:
    static constexpr float kScreenWidth = 750;

    /// The screen pixels to an interface unit.
    static float PixelsPerUnit();
    static void Describe(Fields<Canvas>& fields);

    LayoutRect& Transform() const;
    /// The camera that shows this, or null. It has to see the layer; in the world the main one is preferred.
    Camera* Viewer() const;

    int SortOrder() const override { return mOrder; }
    /// Keeps a screen canvas clear of the screen's edges, in interface units: room for a banner.
    void SetInsets(Edges insets);

    bool OwnsModels() const override { return true; }
    void Paint(Painter& painter, const Camera& camera) const override;
    /// Appends the objects whose pointer targets lie under a screen position, the topmost last.
    void CollectHits(Vec2 screen, std::vector<SceneObject*>& hits) const;

private:
    friend class LayoutSystem;

    void OnEnable() override;
    void OnDisable() override;

    void FitToScreen();
    const Canvas* Outer() const;
    float Density(const Camera& camera) const;
    WidgetStyle InheritedStyle(const Camera& camera) const;
    template <class Visitor>
    void Visit(const SceneObject& object, WidgetStyle style, const Visitor& visitor) const;

    Handle<Camera> mCamera;
    int mOrder = 0;
    Edges mInsets;

    /// Pixels to a unit, as of the latest picture.
    mutable struct {
        float density = 0;
        float shown = 0;
        std::int64_t frame = -2;
    } mRaster;
};

}  // namespace engine
