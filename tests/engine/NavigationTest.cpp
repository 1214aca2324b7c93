/*
 * Checks the paths found over a floor, with obstacles that are added, moved, switched off and
 * destroyed between searches. The fixture builds a world with a 6 by 8 surface at height 1; Add
 * hangs objects under it and Path searches across it. No test asks for a rebuild: the next Path
 * has to see the change by itself.
 */
#include "engine/nav/Navigation.h"
#include "support/Sandbox.h"
#include "support/Vectors.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct Paths : testing::Test {
    std::vector<Vec3> Path(Vec3 from = {0, 1, -2}, Vec3 to = {0, 1, 2}) {
        // The list starts with a stray corner, so a search that fails without clearing it, or
        // finds a path but only appends to it, is noticed.
        std::vector<Vec3> corners{Vec3(7)};
        const bool found = Navigation::FindPath(from, to, corners);
        EXPECT_EQ(found, !corners.empty());
        return corners;
    }
    SceneObject& Add(std::string_view yaml) { return sandbox.Build(yaml, &world); }

    // Must stay declared before world, whose initializer builds through it.
    Sandbox sandbox;
    SceneObject& world = sandbox.Build("{position: [0, 1, 0], NavSurface: {size: [6, 8]}}");
};

TEST_F(Paths, RunStraightPastWhatIsNoObstacle) {
    Add("Model: {shapes: [{box: 1}]}");
    Add("Model: {obstacle: true, shapes: [{box: [2, .04, 2], base: 0}, {box: [2, .2, .2], base: [0, .7, 0]}]}");
    Add("{NavObstacle: {}, ClipPlayer: {clips: {bob: {length: 1, tracks: {.: {y: [0, 1]}}}}}}");
    Add("{NavObstacle: {size: .3}, position: [2, 0, 0]}");
    // Built outside the world, this obstacle lies across the line but does not count for the
    // world's surface.
    sandbox.Build("NavObstacle: {size: 3}");
    EXPECT_THAT(Path(), ElementsAre(Vec3(0, 1, -2), Vec3(0, 1, 2)));
}

TEST_F(Paths, FollowObstaclesAsTheyComeMoveAndGo) {
    EXPECT_EQ(Path().size(), 2u);
    SceneObject& wall = Add("{position: [-1, 0, 0], Model: {obstacle: true, shapes: [{box: [4, 1, .02], base: 0}]}}");
    const auto around = Path();
    // Without an inner corner the loop below would check nothing and pass.
    ASSERT_GT(around.size(), 2u);
    for (std::size_t i = 1; i + 1 < around.size(); ++i) {
        // The wall spans x -3 to 1, so the way round turns at its end, (1, 1, 0), at a small
        // distance from it.
        EXPECT_THAT(Distance(around[i], Vec3(1, 1, 0)), testing::AllOf(testing::Ge(0.13), testing::Le(0.3)));
        EXPECT_EQ(around[i].y, 1);
    }
    wall.SetLocalPosition({1, 0, 0});
    EXPECT_LT(Path().at(1).x, -1);
    wall.SetActive(false);
    EXPECT_EQ(Path().size(), 2u);
}

TEST_F(Paths, PassADoorwayButNotASlit) {
    for (const auto& [gap, passable] : {std::pair(0.45f, true), std::pair(0.28f, false)}) {
        // Small shifts of the whole wall show that the result does not hinge on where exactly the
        // opening falls. With a gap of 0.45 the box starts 0.225 from the middle and its mirror
        // image ends at -0.225, and both reach past the floor's sides.
        for (const float x : {1.f, 1.013f, 1.025f, 1.04f}) {
            SceneObject& wall =
                Add(fmt::format("{{position: [{}, 0, 0], Model: {{obstacle: true, shapes: [{{box: [5, 1, .1], base: "
                                "[{}, 0, 0], mirror: true}}]}}}}",
                                x, 2.5f + gap / 2));
            EXPECT_EQ(!Path().empty(), passable) << gap << " at " << x;
            // A wall left standing would narrow or close the next one's opening.
            wall.DestroyNow();
        }
    }
}

TEST_F(Paths, SnapEndsThatLieOffTheMesh) {
    Add("NavObstacle: {center: [0, 0, 2]}");
    // The floor ends at z -4, so the start is brought 0.15 inside that edge, and down from height
    // 5 to 1.
    EXPECT_THAT(Path({0, 5, -5}, {0, 1.3f, 1.7f}),
                ElementsAre(IsNear({0, 1, -3.85f}, 0.06f), IsNear({0, 1, 1.35f}, 0.06f)));
    // Snapping has a limit: an end 46 beyond the floor gives no path.
    EXPECT_TRUE(Path({0, 1, 0}, {0, 1, 50}).empty());
}

TEST_F(Paths, NeedAFloorToStandOn) {
    Add("NavObstacle: {size: 20}");
    EXPECT_TRUE(Path().empty());
    SceneObject& next = sandbox.Build("NavSurface: {size: 6}");
    // The covered floor no longer serves, so both ends drop to the new surface at height 0.
    EXPECT_THAT(Path(), ElementsAre(Vec3(0, 0, -2), Vec3(0, 0, 2)));
    next.DestroyNow();
    world.DestroyNow();
    EXPECT_TRUE(Path().empty());
}

TEST_F(Paths, KeepClearOfEveryPieceOfFurniture) {
    Add("Model: {obstacle: true, shapes: [{box: .5, base: [-2, 0, -3], repeat: [5, 1, 7], step: 1}]}");
    for (int i = 0; i < 40; ++i) {
        const auto t = static_cast<float>(i);
        const auto corners = Path({2.6f * std::sin(t), 1, -3.6f}, {2.6f * std::cos(t * 3), 1, 3.5f * std::sin(t * 7)});
        ASSERT_FALSE(corners.empty());
        for (std::size_t leg = 1; leg < corners.size(); ++leg) {
            for (float along = 0; along < 1; along += 0.02f) {
                const Vec3 point = Lerp(corners[leg - 1], corners[leg], along);
                // Boxes stand on whole numbers, so rounding finds the nearest. For (1.4, 1, 0.6)
                // that is (1, 1, 1), whose closest point (1.25, 1, 0.75) is 0.21 away. A point
                // inside a box has distance 0 and fails.
                const Vec3 box = glm::clamp(glm::round(point), Vec3(-2, 1, -3), Vec3(2, 1, 3));
                ASSERT_GT(Distance(point, glm::clamp(point, box - 0.25f, box + 0.25f)), 0.09) << "path " << i;
            }
        }
    }
}

}  // namespace
