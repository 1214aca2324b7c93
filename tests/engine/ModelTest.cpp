/*
 * Builds meshes from short YAML shape lists and checks their geometry, placement, colours and
 * logged faults. MeshOf turns a list into a mesh, which the tests then measure through Volume, the
 * bounds or the vertex count. The fault tests set up a Sandbox first, since its log collects the
 * errors, and compare what a faulty list draws with a list that has no fault. They take the errors
 * after each build, so that every row answers for its own.
 */
#include "engine/render/Model.h"
#include "support/Sandbox.h"

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

Mesh MeshOf(std::string_view shapes) {
    // The path is only a label for the text; the fault tests expect it, with a line number, at the
    // front of each message.
    return *Shapes::FromNode(Node::Parse(shapes, "Props/Thing.yaml")).mesh;
}

/// Negative when the faces are wound inside out, and off when the surface has a gap.
float Volume(const Mesh& mesh) {
    // Adds up signed tetrahedra between the origin and each triangle. A face turned away from the
    // origin adds and one turned towards it subtracts, so on a closed surface the space outside
    // the shape cancels out.
    float sum = 0;
    for (const auto& [a, b, c] : mesh.submeshes[Mesh::kOpaque]) {
        sum += Dot(mesh.vertices[a].position, Cross(mesh.vertices[b].position, mesh.vertices[c].position)) / 6;
    }
    return sum;
}

TEST(Shapes, AreClosedAndFaceOutward) {
    // Every shape stands away from the origin, because a missing face in a plane through the
    // origin would add nothing to the sum and go unseen. The rounded box is a core of 1, slabs of
    // 3, edges of 2.356 and corners of 0.524, together 6.880. The ring's tube has eight sides and
    // an area of 0.7071, carried round a radius of 1.5: 2 * pi * 1.5 * 0.7071 = 6.664.
    const std::pair<const char*, float> cases[] = {
        {"[{box: [1, 2, 3], at: 2, turn: [10, 20, 30]}]", 6},
        {"[{box: 2, round: .5, detail: 64, at: 2}]", 6.880f},
        {"[{cylinder: [2, 1], detail: 64, at: 2}]", 3.142f},
        {"[{cone: [2, 3], detail: 64, at: 2}]", 3.142f},
        {"[{cone: [2, 3], top: 2, detail: 64, at: 2}]", 5.498f},
        {"[{ellipsoid: [2, 4, 2], detail: 64, at: 2}]", 8.378f},
        {"[{dome: [2, 1], detail: 64, at: 2}]", 2.094f},
        {"[{ring: [4, 1], hole: .5, detail: 64, at: 2}]", 6.664f},
        {"[{box: 1, at: 2, mirror: true}]", 2},
    };
    for (const auto& [shapes, volume] : cases) {
        const Mesh mesh = MeshOf(shapes);
        // One percent leaves room for circles cut into 64 flat sides, which lose about 0.16
        // percent of their area.
        EXPECT_NEAR(Volume(mesh), volume, volume / 100) << shapes;
        for (const auto& [a, b, c] : mesh.submeshes[Mesh::kOpaque]) {
            const Vec3 corner = mesh.vertices[a].position;
            const Vec3 face = Cross(mesh.vertices[b].position - corner, mesh.vertices[c].position - corner);
            // The product is zero for a triangle without area and negative when winding and normal
            // disagree, so either fails. Mirroring reverses the winding, which is why a mirrored
            // shape is among the cases.
            ASSERT_GT(Dot(face, mesh.vertices[a].normal), 0) << shapes;
        }
    }
}

TEST(Shapes, ArePlacedRepeatedAndGrouped) {
    // Repeated copies start at the given place and go towards positive: quads centred at x 0, 2
    // and 4 span -0.5 to 4.5. In the group, the box spans x 1.5 to 2.5, scaled to 3 to 5, and its
    // mirror image reaches -5.
    const std::tuple<const char*, Vec3, Vec3, int> cases[] = {
        {"[{box: [2, 4], base: [0, 1, 0]}]", {-1, 1, -1}, {1, 5, 1}, 12},
        {"[{box: [2, 4], base: 0, turn: [90, 0, 0]}]", {-1, -1, 0}, {1, 1, 4}, 12},
        {"[{quad: [1, 2], repeat: [3, 1, 2], step: 2}]", {-.5f, 0, -1}, {4.5f, 0, 3}, 12},
        {"[[], [{group: [{box: 1, at: [2, 0, 0]}], scale: 2, mirror: true}]]", {-5, -1, -1}, {5, 1, 1}, 24},
    };
    for (const auto& [shapes, min, max, triangles] : cases) {
        const Mesh mesh = MeshOf(shapes);
        EXPECT_LT(Distance(mesh.bounds.min, min) + Distance(mesh.bounds.max, max), 1e-4) << shapes;
        EXPECT_EQ(mesh.TriangleCount(), triangles) << shapes;
    }
}

TEST(Shapes, TwoColoursMakeAChecker) {
    const Mesh mesh = MeshOf("[{quad: 1, repeat: [2, 1, 2], step: 1, color: [FF0000, 0000FF]}]");
    std::vector<int> reds;
    // Each quad has four vertices of its own, so 4 * tile is the first of a tile. Colours taken by
    // a plain running count would give 255, 0, 255, 0; here the second row starts with the other
    // colour.
    for (int tile = 0; tile < 4; ++tile) reds.push_back(mesh.vertices.at(4 * tile).color[0]);
    EXPECT_THAT(reds, testing::ElementsAre(255, 0, 0, 255));
}

/// A shape that cannot be drawn costs only itself, and a key that it does not have only that key.
TEST(Shapes, FaultsNameTheirFileAndCostOnlyTheirShape) {
    Sandbox sandbox;
    // Each with how many boxes are drawn.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"[{box: 1, dome: 1}, {box: 1}]", "a shape is one of box", 1},
        {"[box, {box: 1}]", "expected a list", 1},
        {"[{box: 1, repeat: 9000}, {box: 1}]", "the model has too many shapes", 1},
        {"[{box: 1, color: []}, {box: 1}]", "expected at least one colour; the default is used", 2},
        {"[{box: 1, colour: FFFFFF}]", "no field colour", 1},
    };
    const Mesh one = MeshOf("[{box: 1}]");
    for (const auto& [shapes, fault, boxes] : cases) {
        // Counting in multiples of one box keeps the check independent of how many vertices a box
        // has.
        EXPECT_EQ(MeshOf(shapes).VertexCount(), boxes * one.VertexCount()) << shapes;
        EXPECT_THAT(sandbox.log.TakeErrors(),
                    testing::ElementsAre(testing::AllOf(testing::StartsWith("Props/Thing.yaml:1: "), HasSubstr(fault))))
            << shapes;
    }

    // Copies take the colours in turn, so a list left with none of them must not be taken from.
    EXPECT_EQ(MeshOf("[{box: 1, repeat: [2, 1, 1], color: [x]}]").VertexCount(), 2 * one.VertexCount());
    EXPECT_THAT(sandbox.log.TakeErrors(),
                testing::ElementsAre(HasSubstr("it is left out of the list"),
                                     HasSubstr("none of its colours can be read; the default is used")));
}

/// A number that cannot be read is named, and costs no more than itself: its default, or a size of nothing.
TEST(Shapes, ANumberThatCannotBeReadIsNamedAndTheRestIsDrawn) {
    Sandbox sandbox;
    // Each with what it is drawn as.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"[{box: -1}, {box: 1}]", "the size is -1, but it must be at least 0; the shape is left out", "[{box: 1}]"},
        {"[{box: [1, x, 1]}, {box: 1}]", "the size holds a value that is not at least 0; the shape is left out",
         "[{box: 1}]"},
        {"[{ring: 1, hole: 1}]", "hole is 1, but it must be 0 to 0.99; the default is used", "[{ring: 1, hole: .6}]"},
        {"[{cone: 1, detail: 2}]", "detail is 2, but it must be 3 to 64; the default is used", "[{cone: 1}]"},
        {"[{box: 1, repeat: 0}]", "repeat is 0, but it must be at least 1; the default is used", "[{box: 1}]"},
        {"[{box: 1, repeat: 1.5}]", "repeat holds a value that is not a whole number; the default is used",
         "[{box: 1}]"},
        {"[{box: 1, at: [0, x, 0]}]", "at is x, but it must be a number; that number keeps its default", "[{box: 1}]"},
        {"[{at: 1}, {box: 1}]",
         "a shape is one of box, cylinder, cone, ellipsoid, dome, ring, quad and group; this one is none, so it is "
         "left "
         "out",
         "[{box: 1}]"},
    };
    for (const auto& [shapes, fault, drawnAs] : cases) {
        const Mesh mesh = MeshOf(shapes), expected = MeshOf(drawnAs);
        // Defaults are checked by drawing them: a ring with hole 1 must match one written with .6.
        EXPECT_EQ(mesh.VertexCount(), expected.VertexCount()) << shapes;
        EXPECT_EQ(mesh.bounds.Size(), expected.bounds.Size()) << shapes;
        EXPECT_THAT(sandbox.log.TakeErrors(), testing::ElementsAre(fmt::format("Props/Thing.yaml:1: {}", fault)))
            << shapes;
    }
}

}  // namespace
