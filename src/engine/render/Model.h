#pragma once

#include "engine/render/Shapes.h"
#include "engine/scene/Component.h"

namespace engine {

/// What a model is to the renderer, by where it stands: below a `Scenery`, below an overlay that owns it, or neither.
enum class ModelRole { Moving, Scenery, InOverlay };

/// Coloured primitives, drawn where their object is. The active ones are in `Roster<Model>`.
class Model : public Component {
public:
    static void Describe(Fields<Model>& fields);

    /// In the object's own space.
    const Mesh& LocalMesh() const { return *mShapes.mesh; }
    Bounds WorldBounds() const;
    /// Whether it is active, and its box lies in the view of a camera that draws its layer.
    bool IsVisible() const;
    /// Known while it is active.
    ModelRole Role() const { return mRole; }

    Shapes mShapes;
    Color mTint;
    bool mObstacle = false;  ///< Walkers keep clear of it.

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    ModelRole mRole = ModelRole::Moving;
};

/// Marks the models on and below its object as standing still, so that they are merged and their shadows are kept.
/// They may still be switched, and one that moves after all is drawn as a moving one for a while.
class Scenery : public Component {};

}  // namespace engine
