/*
 * Looks up the camera, sign and street settings of a world by its name in a fixed table.
 */
#include "world/view/WorldStyle.h"

#include <algorithm>

namespace K417Hospital {
namespace {

// clang-format off
const WorldStyle kStyles[] = {
    {"World-A", {-0.3f, 0.2f, -0.3f},  {0.25f, 0, 0.02f}, {-0.7f, 0, -0.4f}, 0},
    {"World-B", {-0.4f, 0.2f, -1.2f},  {1, 0, 1.5f},      {-1, 0, -1.5f},    1},
    {"World-C", {-0.2f, 0.2f, -1.55f}, {0.25f, 0, 1},     {-1.8f, 0, -3},    2},
    {"World-D", {-0.2f, 0.2f, -1.55f}, {0.5f, 0, 2},      {-1.8f, 0, -3},    {}, 1, 90},
    {"World-E", {-0.2f, 0.2f, -1.55f}, {2, 0, 2},         {-2, 0, -3},       {}, 1, 0, false},
};
// clang-format on
const WorldStyle kPlain;

}  // namespace

// The match is exact, capitals included. The reference points at static data, so it outlives the
// call; World-D gives sign 1, yaw 90 and no scene image.
const WorldStyle& WorldStyle::Of(std::string_view name) {
    const auto style = std::ranges::find(kStyles, name, &WorldStyle::name);
    return style == std::end(kStyles) ? kPlain : *style;
}

}  // namespace K417Hospital
