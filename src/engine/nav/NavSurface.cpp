/*
 * Keeps one baked mesh in step with the scene through two comparisons. `Baked` first compares a
 * cheap survey of obstacles and their transforms, then the floor plan below this object, and bakes
 * only when that plan differs.
 */
#include "engine/nav/NavSurface.h"

#include "engine/anim/Poser.h"
#include "engine/nav/NavObstacle.h"
#include "engine/render/Model.h"
#include "engine/scene/Roster.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

bool Blocks(const Component& obstacle) {
    // Any object above the obstacle may carry the `Poser` that moves it, so the search climbs to
    // the root.
    for (const SceneObject* above = &obstacle.Object(); above; above = above->Parent()) {
        const Poser* poser = above->Get<Poser>();
        if (poser && poser->Moves(obstacle.Object())) return false;
    }
    return obstacle.IsActive();
}

}  // namespace

void NavSurface::Describe(Fields<NavSurface>& fields) {
    fields.Optional("center", &NavSurface::mCenter);
    fields.Required("size", &NavSurface::mSize, Between(0, 100));  // Baking time grows with the area.
}

const NavMesh& NavSurface::Baked() {
    if (auto survey = Survey(); survey != mSurveyed) {
        // An obstacle that moved below another surface changes the survey but not this plan, so
        // the mesh stays.
        if (FloorPlan plan = Plan(); !mMesh || plan != mPlan) {
            // Baking may throw. The plan and survey are stored afterwards, so the next call tries
            // again.
            mMesh = NavMesh(plan);
            mPlan = std::move(plan);
        }
        mSurveyed = std::move(survey);
    }
    return *mMesh;
}

void NavSurface::OnEnable() {
    Roster<NavSurface>::Join(*this);
}

void NavSurface::OnDisable() {
    Roster<NavSurface>::Leave(*this);
}

std::vector<NavSurface::Placed> NavSurface::Survey() {
    std::vector<Placed> survey;
    survey.reserve(mSurveyed.size());
    const auto note = [&](Component* component) { survey.push_back({component, component->Object().LocalToWorld()}); };
    // The surface's own move counts too. This entry also makes the first survey differ from the
    // empty `mSurveyed`, so `mMesh` is filled before it is read.
    note(this);
    for (NavObstacle* obstacle : Roster<NavObstacle>::All()) note(obstacle);
    for (Model* model : Roster<Model>::All()) {
        if (model->mObstacle) note(model);
    }
    return survey;
}

FloorPlan NavSurface::Plan() const {
    const Vec3 center = Object().TransformPoint(mCenter);
    // Turning or scaling the object can move the centre, but the area keeps its size along the
    // world's axes.
    const Vec2 middle{center.x, center.z};
    FloorPlan plan{{middle - mSize * 0.5f, middle + mSize * 0.5f}, center.y};

    for (const NavObstacle* obstacle : Object().GetAllInChildren<NavObstacle>()) {
        if (!Blocks(*obstacle)) continue;
        plan.obstacles.push_back(Box::In(obstacle->Object().LocalToWorld(), obstacle->mCenter, obstacle->mSize));
    }
    for (const Model* model : Object().GetAllInChildren<Model>()) {
        if (!model->mObstacle || !Blocks(*model)) continue;
        for (const Bounds& shape : model->LocalMesh().shapes) {
            plan.obstacles.push_back(Box::In(model->Object().LocalToWorld(), shape.Center(), shape.Size()));
        }
    }
    return plan;
}

}  // namespace engine
