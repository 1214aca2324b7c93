/*
 * Sorts the scene's models into the two batches on each update. `mPieces` remembers how each piece
 * of scenery last looked; one that changes is drawn with the moving models until it has been quiet
 * for `kFramesToSettle` updates. `FollowMembers` must run before `FollowChanges`, which uses each
 * piece's model and so needs a list of living ones.
 */
#include "desktop/WorldModels.h"

#include <algorithm>
#include <unordered_map>

#include "engine/scene/Roster.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace desktop {

namespace {

/// Long enough that a door in use does not have the scenery merged at each swing.
constexpr int kFramesToSettle = 1200;

}  // namespace

// Sharing ownership of the mesh keeps it alive, so a new mesh cannot turn up at the same address
// and pass for the old one.
WorldModels::Piece::Piece(Model& source)
    : model(&source), mesh(source.mShapes.mesh), transform(source.Object().LocalToWorld()), tint(source.mTint) {}

bool WorldModels::Piece::LooksLike(const Piece& other) const {
    return mesh == other.mesh && transform == other.transform && tint == other.tint;
}

void WorldModels::Update() {
    mMembers.clear();
    mMoving.clear();
    mStill.clear();
    mLayers = {};
    for (Model* model : Roster<Model>::All()) {
        if (model->Role() == ModelRole::InOverlay) continue;
        mLayers = mLayers | LayerMask::Of(model->Object().Layer());
        model->Role() == ModelRole::Scenery ? mMembers.push_back(model) : mMoving.push_back(model);
    }

    const bool regrouped = FollowMembers();
    // Called on its own line, since inside the `||` below it would be skipped whenever the members
    // had changed.
    const bool changed = FollowChanges();
    for (const Piece& piece : mPieces) (piece.restless > 0 ? mMoving : mStill).push_back(piece.model.Get());
    if (regrouped || changed) scenery.Merge(mStill);
    moving.Merge(mMoving);
}

bool WorldModels::FollowMembers() {
    if (std::ranges::equal(mPieces, mMembers, {}, [](const Piece& piece) { return piece.model.Get(); })) return false;
    std::unordered_map<const Model*, const Piece*> known;
    for (const Piece& piece : mPieces) known[piece.model.Get()] = &piece;
    std::vector<Piece> pieces;
    // Pieces already known keep their count of restless frames; new ones start at 0 and join the
    // scenery at once.
    for (Model* model : mMembers) pieces.push_back(known.contains(model) ? *known[model] : Piece(*model));
    mPieces = std::move(pieces);
    return true;
}

bool WorldModels::FollowChanges() {
    bool outdated = false;
    for (Piece& piece : mPieces) {
        Piece now(*piece.model);
        now.restless = now.LooksLike(piece) ? std::max(piece.restless - 1, 0) : kFramesToSettle;
        // Only entering or leaving the restless state counts. A door that moves goes from 0 to
        // 1200 and forces one merge; further swings force none, and 1200 quiet updates later the
        // step from 1 to 0 forces the second.
        outdated |= (now.restless > 0) != (piece.restless > 0);
        piece = std::move(now);
    }
    return outdated;
}

}  // namespace desktop
