/*
 * Checks ray casts and box overlaps against colliders built from YAML, with distances chosen close
 * to where the answer changes. Each test builds its scene in a Sandbox, then queries Physics with
 * a layer mask.
 */
#include "engine/physics/Physics.h"
#include "support/Sandbox.h"

using namespace engine;

namespace {

TEST(Physics, ARayHitsTheNearestActiveColliderOfItsLayers) {
    Sandbox sandbox;
    sandbox.Build(R"(
        layer: 6
        children:
          - {name: Far, position: [0, 0, 9], scale: 2, BoxCollider: {center: [0, 0, 1], size: [9, 1, 1]}}
          - {name: Near, position: [0, 0, 5], rotation: [0, 45, 0], BoxCollider: {}}
          - {name: Tip, position: [0, 0, 2], layer: 11, BoxCollider: {}}
          - {name: Off, position: [0, 0, 3], active: false, BoxCollider: {}}
          - {name: Behind, position: [0, 0, -3], BoxCollider: {}}
          - {name: Around, BoxCollider: {}})");
    const auto cast = [](Vec3 origin, LayerMask layers) {
        const auto hit = Physics::Raycast({origin, kForward}, layers);
        return hit ? fmt::format("{} {:.2f}", hit->object->Name(), hit->point.z) : "nothing";
    };
    // Near is turned by 45 degrees, so its corner comes 0.707 ahead of its centre: 5 - 0.707 =
    // 4.29. A ray at x 0.8 passes that corner and meets Far, whose scale doubles its offset and
    // size: 9 + 2 - 1 = 10. Around contains the first origin and is not hit from inside.
    EXPECT_EQ(cast({0, 0, 0}, LayerMask::All()), "Tip 1.50");
    EXPECT_EQ(cast({0, 0, 0}, LayerMask::Of(6)), "Near 4.29");
    EXPECT_EQ(cast({0.8f, 0, 0}, LayerMask::Of(6)), "Far 10.00");
    EXPECT_EQ(cast({0, 1.1f, 0}, LayerMask::All()), "nothing");
    EXPECT_EQ(cast({0, 0, 0}, LayerMask::Of(7)), "nothing");
}

TEST(Physics, AnOverlapFollowsATurnedColliderExactly) {
    Sandbox sandbox;
    SceneObject& walker = sandbox.Build("{layer: 9, rotation: [0, 45, 0], BoxCollider: {}}");
    const struct {
        Vec3 position;
        bool overlaps;
    } cases[] = {{{0, 0, 0}, true},       {{1.7f, 0, 0}, true},     {{1.72f, 0, 0}, false},
                 {{1.3f, 0, 1.3f}, true}, {{1.4f, 0, 1.4f}, false}, {{0, 1.6f, 0}, false}};
    for (const auto& c : cases) {
        walker.SetPosition(c.position);
        EXPECT_EQ(Physics::OverlapsBox(Vec3(0), Vec3(1), LayerMask::Of(9)), c.overlaps) << "case " << &c - cases;
        EXPECT_FALSE(Physics::OverlapsBox(Vec3(0), Vec3(1), LayerMask::Of(8)));
    }
}

}  // namespace
