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
#include <random>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "desktop/Image.h"
#include "engine/render/Sprite.h"

namespace fs = std::filesystem;

namespace {

/// The drawing width is the shown one, which is seldom more than a screen.
constexpr int kWidestDrawing = 1024;

class Mutator {
public:
    explicit Mutator(unsigned seed) : mRandom(seed) {}

    /// One to three of the damages that the content trials make.
    std::string Mutated(std::string text) {
        for (std::size_t times = Below(3) + 1; times > 0 && !text.empty(); --times) text = MutatedOnce(std::move(text));
        return text;
    }

    std::size_t Below(std::size_t end) { return std::uniform_int_distribution<std::size_t>(0, end - 1)(mRandom); }

private:
    template <std::size_t N>
    const char* OneOf(const char* const (&choices)[N]) {
        return choices[Below(N)];
    }

    std::string WithOddNumber(std::string text) {
        constexpr const char* kNumbers[] = {"0",     "-1",         "0.00001",     "1e-40",
                                            "99999", "2147483647", "-2147483648", "3e38"};
        const std::size_t start = text.find_first_of("0123456789", Below(text.size()));
        if (start == std::string::npos) return text;
        return text.replace(start, text.find_first_not_of("0123456789.", start) - start, OneOf(kNumbers));
    }

    std::string MutatedOnce(std::string text) {
        constexpr const char* kWords[] = {"", "nan", "[]", "{}", "~", "$none", "=1/0", "*a", "{0", "\t", "\xFF", ".."};
        const std::size_t at = Below(text.size());
        const std::size_t lineStart = text.rfind('\n', at) + 1;
        const std::size_t lineLength = text.find('\n', lineStart) + 1 - lineStart;
        switch (Below(10)) {
            case 0: return text.substr(0, at);
            case 1: return text.erase(lineStart, lineLength);
            case 2: return text.insert(lineStart, text.substr(lineStart, lineLength));
            case 3: return text.replace(at, 1, 1, static_cast<char>(Below(256)));
            case 4:
            case 5: return text.replace(at, text.find_first_of(" ,]}\t\n", at) - at, OneOf(kWords));
            default: return WithOddNumber(std::move(text));
        }
    }

    std::mt19937 mRandom;
};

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
    Mutator mutator(seed);
    long drawn = 0, refusedOnLoading = 0, refusedOnDrawing = 0, faults = 0;
    for (long round = 0; round < count; ++round) {
        const Shipped& shipped = sprites[static_cast<std::size_t>(round) % sprites.size()];
        const std::string fileName = shipped.path + std::string(engine::Sprite::kExtension);
        const engine::ResourceFile file{shipped.path, fileName, mutator.Mutated(shipped.text)};
        engine::Asset<engine::Sprite> sprite;
        try {
            sprite = engine::Sprite::Load(file);
        } catch (const engine::ContentError&) {
            ++refusedOnLoading;
            continue;
        }
        const int width =
            std::clamp(static_cast<int>(sprite->size.x * (0.5 + mutator.Below(4) * 0.5)), 1, kWidestDrawing);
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
