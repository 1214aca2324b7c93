/*
 * Works out where a finger could tap an object and what would stop it. AimAt takes the first way
 * that fits: a screen rectangle goes to ReachOf, while a collider or a bare position is spread
 * into trial points that FirstClear tests, starting at the middle. Reached models a tap, the
 * interface before the world, and IsBareGround and TapSpots rest on it too. Nothing is kept
 * between calls, so an answer holds only until the scene or the camera changes.
 */
#include "playtest/Aim.h"

#include <algorithm>
#include <vector>

#include "engine/core/Device.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Pointer.h"
#include "world/view/WorldLayer.h"

namespace playtest {
namespace {

using namespace engine;
using namespace K417Hospital;

/// The order in which a tap on the world is offered to its layers.
constexpr int kPickedLayers[] = {WorldLayer::kTipPile, WorldLayer::kStation, WorldLayer::kDepartment,
                                 WorldLayer::kInvestor};

/// Fractions of a half-size: the middle first, then further out.
constexpr float kOffsets[] = {0, -0.4f, 0.4f, -0.8f, 0.8f};

// Gives 25 points. The offsets are fractions of a full size, so 0.8 of a half-size becomes 0.4 and
// the very edges are not tried. The first offset is (0, 0), and FirstClear relies on that to find
// the middle at the front.
template <class ToScreen>
std::vector<Vec2> Spread(ToScreen toScreen) {
    std::vector<Vec2> points;
    for (const float y : kOffsets) {
        for (const float x : kOffsets) points.emplace_back(toScreen(Vec2(x, y) * 0.5f));
    }
    return points;
}

bool IsPicked(int layer) {
    return std::ranges::count(kPickedLayers, layer) > 0;
}

/// An object's own collider comes before those of the things that stand in it.
const BoxCollider* PickedCollider(const SceneObject& object) {
    const BoxCollider* best = nullptr;
    for (const BoxCollider* collider : object.GetAllInChildren<BoxCollider>()) {
        const int layer = collider->Object().Layer();
        if (!IsPicked(layer)) continue;
        if (layer == object.Layer()) return collider;
        // The first picked collider in child order is the fallback when none lies on the object's
        // own layer.
        if (!best) best = collider;
    }
    return best;
}

/// What a tap at a point would reach first.
const SceneObject* Reached(Vec2 point) {
    if (const auto hits = RaycastInterface(point); !hits.empty()) return hits.front();
    if (!Camera::Main()) return nullptr;
    // The order of layers outweighs distance: each ray meets one layer alone, so a tip pile behind
    // a station is still reached first.
    for (const int layer : kPickedLayers) {
        if (const auto hit = Physics::Raycast(Camera::Main()->ScreenRay(point), LayerMask::Of(layer)))
            return hit->object;
    }
    return nullptr;
}

template <class Accepts>
Aim FirstClear(const std::vector<Vec2>& points, Accepts accepts) {
    const Rect screen = Device::Current().ScreenRect();
    // The points must not be empty. The point stays the middle unless a clear one is found, even
    // when it is off screen, because TapOrPanTo pans by it.
    Aim aim{Aim::Result::OffScreen, points.front()};
    for (const Vec2 point : points) {
        if (!screen.Contains(point)) continue;
        const SceneObject* reached = Reached(point);
        if (accepts(reached, point)) return {Aim::Result::Clear, point};
        // One point on the screen is enough to turn OffScreen into Covered. The cover stays empty
        // if the points on the screen reached nothing, which Obstacle words as "takes no taps".
        aim.result = Aim::Result::Covered;
        if (reached && aim.cover.empty()) aim.cover = reached->Path();
    }
    return aim;
}

Aim AimAtCollider(const BoxCollider& collider, const Camera& camera) {
    const auto points = Spread([&](Vec2 offset) {
        // The points lie level with the collider's centre: a size of (2, 1, 4) and an offset of
        // (0.4, -0.4) add (0.8, 0, -1.6) before the object's transform.
        const Vec3 local = collider.mCenter + collider.mSize * Vec3(offset.x, 0, offset.y);
        return camera.WorldToScreen(collider.Object().TransformPoint(local));
    });
    return FirstClear(points, [&](const SceneObject* reached, Vec2) { return reached == &collider.Object(); });
}

/// What has no collider, such as an open station or a department whose turn has not come, is tapped where it stands.
Aim AimAtPlace(const SceneObject& object, const Camera& camera) {
    constexpr float kReach = 0.5f;
    const auto points = Spread(
        [&](Vec2 offset) { return camera.WorldToScreen(object.Position() + kReach * Vec3(offset.x, 0, offset.y)); });
    // There is no collider to hit, so a point counts as clear when no interface lies over it,
    // whatever else of the world is there.
    return FirstClear(points, [](const SceneObject*, Vec2 point) { return RaycastInterface(point).empty(); });
}

Aim AimAtWidget(const SceneObject& object, const Rect& rect) {
    const Reach reach = ReachOf(object, rect);
    // Indexed by the number of reach.result, so the order must follow that enum. Aim::Result has
    // Hidden at 1, so a plain cast would give the wrong answer.
    constexpr Aim::Result kResults[] = {Aim::Result::Clear, Aim::Result::OffScreen, Aim::Result::Covered};
    return {kResults[static_cast<int>(reach.result)], reach.point, reach.cover ? reach.cover->Path() : ""};
}

}  // namespace

std::string Aim::Obstacle() const {
    switch (result) {
        case Result::Hidden: return "is not shown";
        case Result::OffScreen: return "is off screen";
        case Result::Covered: return cover.empty() ? "takes no taps" : "is covered by " + cover;
        case Result::Clear: break;
    }
    return {};
}

bool IsBareGround(Vec2 point) {
    return !Reached(point);
}

std::vector<Vec2> TapSpots() {
    const Rect screen{Vec2(0), Vec2(Device::Current().screen)};
    std::vector<Vec2> spots;
    for (const Component* component : Scene::Current().Root().GetAllInChildren<Component>()) {
        const SceneObject& object = component->Object();
        if (dynamic_cast<const PressHandler*>(component)) {
            const auto rect = ScreenRectOf(object);
            if (rect && PressTargetAt(rect->Center()) == &object) spots.push_back(rect->Center());
        } else if (const auto* collider = dynamic_cast<const BoxCollider*>(component); collider && Camera::Main()) {
            // Only the middle is tried here, so a thing covered there is left out even where AimAt
            // would find a clear spot beside it.
            const Vec2 middle(Camera::Main()->WorldToScreen(object.TransformPoint(collider->mCenter)));
            if (IsPicked(object.Layer()) && Reached(middle) == &object) spots.push_back(middle);
        }
    }
    std::erase_if(spots, [&](Vec2 spot) { return !screen.Contains(spot); });
    return spots;
}

Aim AimAt(const SceneObject& object) {
    if (!object.IsActive()) return {};
    if (const auto rect = ScreenRectOf(object)) return AimAtWidget(object, *rect);

    const BoxCollider* collider = PickedCollider(object);
    if (collider && Camera::Main()) return AimAtCollider(*collider, *Camera::Main());

    const LayoutRect* inner = object.GetInChildren<LayoutRect>();
    const auto rect = inner ? inner->ScreenRect() : std::nullopt;
    if (rect) return AimAtWidget(object, *rect);
    return Camera::Main() ? AimAtPlace(object, *Camera::Main()) : Aim();
}

}  // namespace playtest
