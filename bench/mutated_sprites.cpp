// Draws every shipped sprite after damaging it as an editor, a disk or a download might, many times over, and counts
// what became of each. Built with the sanitizers, it shows whether the SVG reader reads out of bounds or leaks on
// damaged files:
//   scripts/build sanitize mutated_sprites && build-sanitize/bench/mutated_sprites [COUNT [SEED]]
// It ends with 1 when a sprite failed in any way but an error that names its file.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "desktop/Image.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "support/Damage.h"

namespace fs = std::filesystem;

namespace {

/// The drawing width is the shown one, which is seldom more than a screen.
constexpr int kWidestDrawing = 1024;

struct Shipped {
    std::string path, text;
};

std::vector<Shipped> ShippedSprites() {
    std::vector<Shipped> sprites;
    for (const auto& entry : fs::recursive_directory_iterator(BENCH_CONTENT)) {
        if (entry.path().extension() != engine::Sprite::kExtension) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        sprites.push_back({fs::path(entry.path()).replace_extension().lexically_relative(BENCH_CONTENT),
                           std::string(std::istreambuf_iterator<char>(file), {})});
    }
    std::ranges::sort(sprites, {}, &Shipped::path);
    return sprites;
}

}  // namespace

int main(int argc, char** argv) {
    const long count = argc > 1 ? std::atol(argv[1]) : 30000;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atol(argv[2])) : 1;
    const std::vector<Shipped> sprites = ShippedSprites();
    if (sprites.empty() || count <= 0) {
        fmt::print(stderr, "usage: mutated_sprites [COUNT [SEED]], with sprites in {}\n", BENCH_CONTENT);
        return EXIT_FAILURE;
    }
    engine::Random random(seed);
    Damage damage(random);
    // One to three slips a file.
    const auto mutated = [&](std::string text) {
        for (int times = random.Range(1, 4); times > 0 && !text.empty(); --times) text = damage.Once(std::move(text));
        return text;
    };
    long drawn = 0, refusedOnLoading = 0, refusedOnDrawing = 0, faults = 0;
    for (long round = 0; round < count; ++round) {
        const Shipped& shipped = sprites[static_cast<std::size_t>(round) % sprites.size()];
        const std::string fileName = shipped.path + std::string(engine::Sprite::kExtension);
        const engine::ResourceFile file{shipped.path, fileName, mutated(shipped.text)};
        engine::Asset<engine::Sprite> sprite;
        try {
            sprite = engine::Sprite::Load(file);
        } catch (const engine::ContentError&) {
            ++refusedOnLoading;
            continue;
        }
        const int width =
            std::clamp(static_cast<int>(sprite->size.x * (0.5 + random.Range(0, 4) * 0.5)), 1, kWidestDrawing);
        try {
            const desktop::Image image = desktop::Image::Rasterise(*sprite, width);
            ++drawn;
        } catch (const std::runtime_error& error) {
            if (std::string_view(error.what()).starts_with(fileName + " cannot be drawn: ")) {
                ++refusedOnDrawing;
            } else {
                ++faults;
                fmt::print(stderr, "{}: an error that does not name the file: {}\n", fileName, error.what());
            }
        }
    }
    fmt::print(
        "{} mutated sprites of {} shipped: {} drawn, {} refused on loading, {} refused on drawing with the "
        "file named, {} other failures\n",
        count, sprites.size(), drawn, refusedOnLoading, refusedOnDrawing, faults);
    return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
