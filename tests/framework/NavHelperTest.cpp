/*
 * Walks an object across a small navigation surface in steps of 0.02 seconds and checks its final
 * place, its heading and the time taken.
 */
#include "framework/engine/NavHelper.h"
#include "support/Sandbox.h"
#include "support/Vectors.h"

using namespace engine;

namespace {

struct PathFollower : testing::Test {
    /// The seconds until arrival, or 20.
    double Walk(Vec3 target) {
        follower.ResetTarget(target);
        int frames = 0;
        // The frame count is tested first, so MoveByNav is called at most 999 times; 1000 frames
        // without arrival give the 20.
        do {
            sandbox.Frame(0.02);
        } while (++frames < 1000 && !follower.MoveByNav(0.5f, 0.2f, 2));
        return frames * 0.02;
    }

    Sandbox sandbox;
    SceneObject& world = sandbox.Build("{NavSurface: {size: 8}, NavObstacle: {center: [0, 0, 2], size: [9, 1, 1]}}");
    SceneObject& walker = SceneObject::Create("Walker");
    Veltrix::NavHelper follower{walker};
};

TEST_F(PathFollower, WalksToItsTargetFacingTheWay) {
    EXPECT_NEAR(Walk({-2, 0, 0}), 1.92, 0.03);
    EXPECT_EQ(walker.Position(), Vec3(-2, 0, 0));
    EXPECT_NEAR(walker.Euler().y, 270, 0.1);
}

TEST_F(PathFollower, StopsBesideATargetOffTheMeshAndThenStepsOntoIt) {
    // The obstacle covers z 1.5 to 2.5, so the target at 1.7 lies inside it and the path ends
    // short at about 1.35.
    Walk({0, 0, 1.7f});
    EXPECT_THAT(walker.Position(), IsNear({0, 0, 1.35f}, 0.06f));
    EXPECT_TRUE(follower.MoveByNav(1, 0.2f, 1));
    EXPECT_EQ(walker.Position(), Vec3(0, 0, 1.7f));
}

TEST_F(PathFollower, NeverMovesTowardsAnUnreachableTarget) {
    EXPECT_EQ(Walk({0, 0, 3.5f}), 20);
    EXPECT_EQ(walker.Position(), Vec3(0));
    EXPECT_EQ(sandbox.log.Count("CalculatePath Walker (0.00, 0.00, 0.00) (0.00, 0.00, 3.50) no path"), 999);
}

}  // namespace
