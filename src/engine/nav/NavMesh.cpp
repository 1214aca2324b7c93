/*
 * Bakes a level floor into polygons and finds walks across them. The constructor stamps the floor
 * and its obstacles into a grid of cells, shrinks what is left by the walker's radius, and passes
 * it through Recast's stages in `BuildPolygons` to `Link`, which makes the Detour mesh. `FindPath`
 * then snaps both ends onto that mesh, searches a corridor of polygons and straightens it into
 * corners. Where nobody can stand, the query stays empty and there is no path.
 */
#include "engine/nav/NavMesh.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

namespace engine {
namespace {

constexpr float kCell = 0.05f;
// Rounded, as a float quotient may fall just short of a whole number and truncation would lose a
// cell: 0.15 / 0.05 must give 3, and 0.65 / 0.05 must give 13.
const int kRadiusCells = static_cast<int>(std::lround(NavMesh::kWalkerRadius / kCell));
const int kHeightCells = static_cast<int>(std::lround(NavMesh::kWalkerHeight / kCell));
/// Smaller patches, such as the gap behind a bed, are left out so that no end snaps into one.
constexpr int kSmallestPatchCells = static_cast<int>(0.5f / (kCell * kCell));
// Bounds the corridor. A walk through more polygons is cut short, which `FindPath` reports as no
// path.
constexpr int kMostPolygons = 512;
constexpr int kMostSearchNodes = 4096;

// A failed stage leaves its output unusable for the next one, so the exception ends the whole bake
// and leaves through the constructor.
void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("the navigation mesh could not be baked");
}

/// Fills the cells under the parallelogram around `center` that two arms span, at the height of `center`.
void Stamp(rcContext& context, rcHeightfield& field, Vec3 center, Vec3 armA, Vec3 armB, unsigned char area) {
    // Without their heights the arms span a level shape, so a tilted face covers just the ground
    // beneath it. An upright arm shrinks to nothing and its shape to a line.
    armA.y = armB.y = 0;
    const Vec3 a = center - armA - armB, b = center - armA + armB, c = center + armA + armB, d = center + armA - armB;
    Require(rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, area, field));
    Require(rcRasterizeTriangle(&context, &a.x, &c.x, &d.x, area, field));
}

/// Lays the outline of a box like a low ceiling over the floor, which leaves no room to stand beneath it.
void StampObstacle(rcContext& context, rcHeightfield& field, const Box& box, float floorHeight) {
    // A box matters only if it reaches into the walker's height. A rug whose top is 0.05 above the
    // floor is stepped over, and a shelf whose underside is at 0.7 is walked under.
    const float above = box.center.y - floorHeight;
    const float reach = box.Extents().y;
    if (above + reach <= NavMesh::kStepHeight || above - reach >= NavMesh::kWalkerHeight) return;

    for (int arm = 0; arm < 3; ++arm) {
        // The faces that look up cover the outline between them.
        const Vec3 normal = box.Normal(arm);
        // The normal may point along the arm or against it, so the sign of both factors tells
        // whether the face at the arm's end looks up. If it looks down, the opposite face is
        // taken.
        Vec3 center = box.center + box.arms[arm] * (Dot(normal, box.arms[arm]) * normal.y < 0 ? -1.f : 1.f);
        // Halfway up the walker, the ceiling leaves about 6 free cells over the floor, where
        // standing takes 13.
        center.y = floorHeight + NavMesh::kWalkerHeight / 2;
        Stamp(context, field, center, box.arms[(arm + 1) % 3], box.arms[(arm + 2) % 3], RC_NULL_AREA);
    }
}

void FindRoomToStand(rcContext& context, const FloorPlan& plan, rcCompactHeightfield& room) {
    // Half a cell lower, the floor lies in the middle of the lowest cell, where rounding cannot
    // push it across a cell border.
    const Vec3 min{plan.area.min.x, plan.height - kCell / 2, plan.area.min.y};
    const Vec3 max{plan.area.max.x, plan.height + NavMesh::kWalkerHeight, plan.area.max.y};
    IVec2 cells;
    rcCalcGridSize(&min.x, &max.x, kCell, &cells.x, &cells.y);

    rcHeightfield field;
    Require(rcCreateHeightfield(&context, field, cells.x, cells.y, &min.x, &max.x, kCell, kCell));
    const Vec3 center{plan.area.Center().x, plan.height, plan.area.Center().y};
    const Vec2 half = plan.area.Size() * 0.5f;
    Stamp(context, field, center, kRight * half.x, kForward * half.y, RC_WALKABLE_AREA);
    for (const Box& box : plan.obstacles) StampObstacle(context, field, box, plan.height);

    // This is where the obstacles take effect: floor with too little room above it stops being
    // walkable. It has to come before the compact field, which keeps only walkable spans.
    rcFilterWalkableLowHeightSpans(&context, kHeightCells, field);
    Require(rcBuildCompactHeightfield(&context, kHeightCells, 1, field, room));
    // Takes 3 cells off every border, so that the walker's centre may follow the edge of the mesh
    // without the body touching anything.
    Require(rcErodeWalkableArea(&context, kRadiusCells, room));
}

void BuildPolygons(const FloorPlan& plan, rcPolyMesh& polygons) {
    // In cells: an outline may stray 0.9 * 0.05 = 0.045 from the border, and edges along it are
    // split beyond 60 * 0.05 = 3.
    constexpr float kOutlineErrorCells = 0.9f;
    constexpr int kLongestEdgeCells = 60;
    rcContext context(false);
    rcCompactHeightfield room;
    FindRoomToStand(context, plan, room);
    Require(rcBuildDistanceField(&context, room));
    // Patches are measured after the erosion, so it is the room left for the walker's centre that
    // counts.
    Require(rcBuildRegions(&context, room, 0, kSmallestPatchCells, kSmallestPatchCells));
    rcContourSet outlines;
    Require(rcBuildContours(&context, room, kOutlineErrorCells, kLongestEdgeCells, outlines));
    if (outlines.nconts > 0) Require(rcBuildPolyMesh(&context, outlines, DT_VERTS_PER_POLYGON, polygons));
}

std::shared_ptr<dtNavMesh> Link(const rcPolyMesh& polygons) {
    // Recast leaves the flags at 0, and a default `dtQueryFilter` passes only polygons with some
    // flag set.
    const std::vector<unsigned short> walkable(polygons.npolys, 1);
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyFlags = walkable.data();
    params.polyAreas = polygons.areas;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.cs = params.ch = kCell;
    params.buildBvTree = true;

    // Detour allocates the data. `DT_TILE_FREE_DATA` hands it to the mesh, which frees it.
    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size));
    auto mesh = std::make_shared<dtNavMesh>();
    Require(dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA)));
    return mesh;
}

struct Spot {
    dtPolyRef polygon = 0;
    Vec3 point{};
};

// The reach applies along x and z separately, so a point may be found a little further off
// diagonally. Detour leaves the reference at 0 when nothing is near, which becomes an empty
// result.
std::optional<Spot> Snap(const dtNavMeshQuery& query, const dtQueryFilter& filter, Vec3 point, float reach) {
    const Vec3 box{reach, NavMesh::kWalkerHeight, reach};
    Spot spot;
    query.findNearestPoly(&point.x, &box.x, &filter, &spot.polygon, &spot.point.x);
    return spot.polygon ? std::optional(spot) : std::nullopt;
}

/// Whether the straight line between two points stays on the mesh.
bool Sees(const dtNavMeshQuery& query, const dtQueryFilter& filter, Vec3 from, Vec3 to) {
    // A corner belongs to several polygons; a little way along the line, it is clear which one to start in.
    constexpr float kLead = 0.01f;
    const auto start = Snap(query, filter, MoveTowards(from, to, kLead), kLead);
    dtRaycastHit hit{};
    // Corners lie on the border of the mesh, so a hit within the last 0.01 counts as arriving:
    // over a distance of 2, `t` need only reach 0.995.
    return start && dtStatusSucceed(query.raycast(start->polygon, &start->point.x, &to.x, &filter, 0, &hit)) &&
           hit.t >= 1 - kLead / Distance(from, to);
}

}  // namespace

NavMesh::NavMesh(const FloorPlan& plan) : mHeight(plan.height) {
    // A side shorter than a cell could round to a grid without cells.
    if (plan.area.Size().x < kCell || plan.area.Size().y < kCell) return;
    rcPolyMesh polygons;
    BuildPolygons(plan, polygons);
    if (polygons.npolys == 0) return;
    mMesh = Link(polygons);
    mQuery = std::make_shared<dtNavMeshQuery>();
    // The query keeps a plain pointer to the mesh, so the two must live equally long. Copies of a
    // `NavMesh` share this query and its search nodes, so their searches must run one at a time.
    Require(dtStatusSucceed(mQuery->init(mMesh.get(), kMostSearchNodes)));
}

bool NavMesh::FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) const {
    corners.clear();
    if (!mQuery) return false;
    const dtQueryFilter filter;
    // The floor's height replaces the caller's, so only x and z decide where an end snaps.
    const auto start = Snap(*mQuery, filter, {from.x, mHeight, from.z}, kSnapReach);
    const auto end = Snap(*mQuery, filter, {to.x, mHeight, to.z}, kSnapReach);
    if (!start || !end) return false;

    std::array<dtPolyRef, kMostPolygons> corridor;
    int length = 0;
    mQuery->findPath(start->polygon, end->polygon, &start->point.x, &end->point.x, &filter, corridor.data(), &length,
                     kMostPolygons);
    // When the end cannot be reached, Detour still gives a corridor to the closest polygon it
    // found. Only the last polygon tells a whole path from such a partial one.
    if (length == 0 || corridor[length - 1] != end->polygon) return false;

    // A corridor of n polygons has n - 1 shared edges, each with at most one turn; the two ends
    // make it n + 1 points.
    std::array<Vec3, kMostPolygons + 1> turns;
    int turnCount = 0;
    mQuery->findStraightPath(&start->point.x, &end->point.x, corridor.data(), length, &turns[0].x, nullptr, nullptr,
                             &turnCount, turns.size());
    // The corridor is chosen by the middles of edges, so it can bend where a walker would see a shorter way.
    for (int at = 0; at < turnCount;) {
        corners.emplace_back(turns[at].x, mHeight, turns[at].z);
        // Tries the furthest turn first and falls back to the next one, which needs no test. If
        // turn 0 of five sees turn 3 but not turn 4, the corners are 0, 3 and 4.
        int next = turnCount - 1;
        while (next > at + 1 && !Sees(*mQuery, filter, turns[at], turns[next])) --next;
        // At the last turn `next` equals `at`, and the step of one ends the loop.
        at = std::max(next, at + 1);
    }
    return !corners.empty();
}

}  // namespace engine
