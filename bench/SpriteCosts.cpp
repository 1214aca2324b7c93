// What the costliest kinds of sprite take to draw at the width that the cost model affords them, each held to the
// model's budget, so that the model cannot drift from the SVG library unseen.

#include <algorithm>
#include <chrono>
#include <string>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "Scorecard.h"
#include "desktop/Image.h"
#include "desktop/SpriteCost.h"
#include "engine/render/Sprite.h"

namespace bench {
namespace {

struct Kind {
    const char* name;
    std::string body;
};

/// Drawings of 100 by 100 units, each the costliest of its kind that the cost search found or that an artist draws.
std::vector<Kind> CostlyKinds() {
    std::string dots, zigzag, spikes, curves, layers, tangle, fan;
    for (int dot = 0; dot < 1500; ++dot) {
        dots += fmt::format("M{} {}h0", dot * 7919 % 100, dot * 104729 % 97);
    }
    for (int point = 0; point < 2000; ++point)
        zigzag += fmt::format("{},{} ", 10 + point * 80 / 2000, point % 2 * 80 + 10);
    for (int point = 0; point < 20; ++point) spikes += fmt::format("{},{} ", 10 + point * 4, point % 2 * 80 + 10);
    for (int curve = 0; curve < 500; ++curve) {
        curves += fmt::format(R"(<circle cx="{}" cy="{}" r="0.5"/>)", curve * 37 % 100, curve * 91 % 100);
    }
    for (int layer = 0; layer < 40; ++layer) {
        layers += fmt::format(R"(<rect x="{}" y="{}" width="60" height="60" opacity="0.5"/>)", layer, layer % 7 * 5);
    }
    for (int point = 0; point < 300; ++point) tangle += fmt::format("{},{} ", point * 7919 % 100, point * 104729 % 97);
    // The zigzag above as the search mutated it: each stroke from the foot of the last to a point beside it.
    for (int stroke = 0; stroke < 513; ++stroke) {
        const int foot = 10 + stroke * 80 / 513;
        fan += fmt::format("{},10 {},90 ", foot, foot + stroke * 7919 % 3);
    }
    const auto pen = [](std::string_view width, std::string_view cap, std::string_view join) {
        return fmt::format(R"(fill="none" stroke="#000" stroke-width="{}" stroke-linecap="{}" stroke-linejoin="{}" )"
                           R"(stroke-miterlimit="100")",
                           width, cap, join);
    };
    return {
        {"1500 round dots", fmt::format(R"(<path d="{}" {}/>)", dots, pen("12", "round", "round"))},
        {"1500 square dots", fmt::format(R"(<path d="{}" {}/>)", dots, pen("12", "square", "miter"))},
        {"round joins turning back", fmt::format(R"(<polyline points="{}" {}/>)", zigzag, pen("8", "round", "round"))},
        {"miters within 100", fmt::format(R"(<polyline points="{}" {}/>)", spikes, pen("2", "butt", "miter"))},
        {"small curves, thick pen", fmt::format(R"(<g {}>{}</g>)", pen("20", "butt", "miter"), curves)},
        {"40 shapes at an opacity", layers},
        {"them in a group at one", fmt::format(R"(<g opacity="0.5">{}</g>)", layers)},
        {"a tangle of 300 points", fmt::format(R"(<polygon points="{}" {}/>)", tangle, pen("1", "butt", "miter"))},
        {"long strokes over each other, turned",
         fmt::format(R"svg(<polyline transform="rotate(30 50 50)" points="{}" {}/>)svg", fan,
                     pen("40", "square", "bevel"))},
    };
}

void SpriteCosts(benchmark::State& state) {
    for (auto _ : state) {
        for (const auto& [name, body] : CostlyKinds()) {
            const engine::Sprite sprite = engine::Sprite::Read(
                "Bench/Costly",
                R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)" + body + "</svg>");
            if (!sprite.drawing) throw std::runtime_error(fmt::format("{}: {}", name, sprite.fault));
            // The least of three, so that what the machine's other work costs does not count.
            double least = HUGE_VAL;
            int drawn = 0;
            for (int round = 0; round < 3; ++round) {
                const auto start = std::chrono::steady_clock::now();
                try {
                    drawn = desktop::Image::Rasterise(sprite, 4096).size.x;
                } catch (const std::runtime_error& failure) {
                    throw std::runtime_error(fmt::format("{}: {}", name, failure.what()));
                }
                least = std::min(
                    least, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            }
            Record(fmt::format("Sprite: {}, {} wide", name, drawn), least, "ms",
                   AtMost(desktop::DrawingCost::kMostMilliseconds));
        }
    }
}
BENCHMARK(SpriteCosts)->Iterations(1);

}  // namespace
}  // namespace bench
