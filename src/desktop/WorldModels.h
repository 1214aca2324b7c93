#pragma once

#include <memory>
#include <vector>

#include "desktop/ModelBatch.h"

namespace desktop {

/// The scene's models in two batches: scenery, merged only when it changes, and all that moves, merged every frame.
class WorldModels {
public:
    /// Catches up with the scene, once for each drawn frame.
    void Update();
    bool AnyOn(engine::LayerMask layers) const { return (mLayers.bits & layers.bits) != 0; }

    ModelBatch scenery;
    ModelBatch moving;

private:
    /// A piece of scenery as it was last seen.
    struct Piece {
        explicit Piece(engine::Model& source);
        bool LooksLike(const Piece& other) const;

        engine::Handle<engine::Model> model;
        std::shared_ptr<const engine::Mesh> mesh;
        engine::Mat4 transform;
        engine::Color tint;
        int restless = 0;  ///< Frames for which it is still drawn as moving.
    };

    /// Each returns whether the merged scenery is out of date.
    bool FollowMembers();
    bool FollowChanges();

    std::vector<Piece> mPieces;
    std::vector<engine::Model*> mMembers;
    std::vector<const engine::Model*> mStill, mMoving;
    engine::LayerMask mLayers;
};

}  // namespace desktop
