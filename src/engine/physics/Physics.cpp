/*
 * Answers ray and overlap questions by going through the roster of colliders. Each one on a wanted
 * layer gets its world box built from its present transform, so nothing is cached and no update
 * has to come first. Rays are then clipped against pairs of faces, and overlaps are settled by
 * looking for a separating axis.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <limits>

#include "engine/physics/Box.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Roster.h"
#include "engine/scene/SceneObject.h"

namespace engine::Physics {
namespace {

Box BoxOf(const BoxCollider& collider) {
    return Box::In(collider.Object().LocalToWorld(), collider.mCenter, collider.mSize);
}

/// How far along the ray it enters the box: where it has got between all three pairs of faces.
std::optional<float> Entry(const Ray& ray, const Box& box) {
    // Stays negative when the ray starts inside the box or the box lies behind it, and the last
    // line turns that into a miss. A box from 4 to 6 ahead gives enter 4 and leave 6.
    float enter = -1;
    float leave = std::numeric_limits<float>::infinity();
    for (int arm = 0; arm < 3; ++arm) {
        const Vec3 normal = box.Normal(arm);
        // The normal's length scales reach, gap and pace alike, so it cancels in the quotients
        // below.
        const float reach = std::abs(Dot(box.arms[arm], normal));
        const float gap = Dot(box.center - ray.origin, normal);
        const float pace = Dot(ray.direction, normal);
        if (pace == 0) {
            // A ray parallel to these faces never crosses them: it runs between them all along, or
            // misses. Running along a face is a miss.
            if (std::abs(gap) >= reach) return std::nullopt;
            continue;
        }
        enter = std::max(enter, gap / pace - reach / std::abs(pace));
        leave = std::min(leave, gap / pace + reach / std::abs(pace));
    }
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

/// Two boxes overlap unless a face of one, or an edge of each, gives an axis along which they lie apart.
bool Overlaps(const Box& box, Vec3 center, Vec3 halfExtents) {
    const Vec3 gap = box.center - center;
    // The world's axes are the unrotated box's face normals, 3 of the 15 axes to test. The loop
    // adds 3 normals and 9 pairs of edges.
    if (glm::any(glm::greaterThan(glm::abs(gap), box.Extents() + halfExtents))) return false;

    const auto separates = [&](Vec3 axis) {
        // Parallel edges give a zero axis, and 0 > 0 separates nothing. Boxes that just touch
        // count as overlapping for the same reason.
        return std::abs(Dot(gap, axis)) > box.Reach(axis) + Dot(halfExtents, glm::abs(axis));
    };
    for (int arm = 0; arm < 3; ++arm) {
        if (separates(box.Normal(arm))) return false;
        for (const Vec3 edge : {kRight, kUp, kForward}) {
            if (separates(Cross(box.arms[arm], edge))) return false;
        }
    }
    return true;
}

}  // namespace

std::optional<RayHit> Raycast(const Ray& ray, LayerMask layers) {
    std::optional<RayHit> nearest;
    for (const BoxCollider* collider : Roster<BoxCollider>::All()) {
        if (!layers.Has(collider->Object().Layer())) continue;
        const auto distance = Entry(ray, BoxOf(*collider));
        // Of two colliders at the same distance, the one earlier on the roster wins.
        if (distance && (!nearest || *distance < nearest->distance)) {
            nearest = {&collider->Object(), ray.At(*distance), *distance};
        }
    }
    return nearest;
}

bool OverlapsBox(Vec3 center, Vec3 halfExtents, LayerMask layers) {
    return std::ranges::any_of(Roster<BoxCollider>::All(), [&](const BoxCollider* collider) {
        return layers.Has(collider->Object().Layer()) && Overlaps(BoxOf(*collider), center, halfExtents);
    });
}

}  // namespace engine::Physics
