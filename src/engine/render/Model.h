#pragma once

#include "engine/render/Shapes.h"
#include "engine/scene/Component.h"

namespace engine {

/// Coloured primitives, drawn where their object is. The active ones are in `Roster<Model>`.
class Model : public Component {
public:
    static void Describe(Fields<Model>& fields);

    /// In the object's own space.
    const Mesh& LocalMesh() const { return *mShapes.mesh; }
    Bounds WorldBounds() const;
    /// Whether it lies on or below a `Scenery`. Known while it is active.
    bool IsScenery() const { return mIsScenery; }

    Shapes mShapes;
    Color mTint;
    bool mObstacle = false;  ///< Walkers keep clear of it.

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    bool mIsScenery = false;
};

/// Marks the models on and below its object as standing still, so that they are merged and their shadows are kept.
/// They may still be switched, and one that moves after all is drawn as a moving one for a while.
class Scenery : public Component {};

}  // namespace engine
