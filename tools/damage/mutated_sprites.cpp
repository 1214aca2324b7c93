// Draws every shipped sprite after damaging it as an editor, a disk or a download might, or after giving it an element,
// an attribute or a prologue from the whole SVG vocabulary, many times over. It counts what became of each and reports
// the slowest drawing and the most memory one took. Built with the sanitizers, it shows whether anything reads out of
// bounds, leaks or aborts on such files:
//   scripts/build sanitize mutated_sprites && build-sanitize/mutated_sprites [COUNT [SEED]]
// Every third one is mutated from the slowest found so far, which searches for costs that add up. The search changes
// shapes, paints and transforms, and pens of every cap and join, dots, and shapes and groups at an opacity. All are
// drawn at the widest the game draws a sprite. It ends with 1 when a sprite failed in any way but an error that names
// its file, or took more than 100 ms or 32 MB beyond its own pixels (each written to mutated-costly-N.svg), and writes
// the slowest and the largest to mutated-slowest.svg and mutated-largest.svg.
//   mutated_sprites draw FILE.svg [WIDTH]
// draws one file, by default at the widest the game draws a sprite, and reports its time and memory.
//   mutated_sprites weigh FILE.svg [WIDTH]
// draws the text that the game writes of a file at a width, by default 1024, whatever the cost model says, and prints
// what it took beside what the model said, and after a bar what it weighs: shapes; areas plain, blended and with a
// linear gradient; layers, what they cover and the largest; edges, their rows and bends; crossings of outlines and of
// pens; round ends and their pens, square ends, and overlaps of short pieces of pens and of long ones. The model's
// terms are fitted to such figures at 512, 1024 and 4096 pixels wide.
//   mutated_sprites same [WIDTH] [FILE.svg...]
// draws every shipped sprite, or each file given, as the SVG library reads the file itself and from the text that the
// game writes of it, and reports where the two pictures differ. It ends with 1 when one differs by more than a step of
// colour, or the game refuses it.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <malloc.h>

#include "damage/Damage.h"
#include "desktop/Image.h"
#include "desktop/SpriteCost.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/render/Sprite.h"

namespace fs = std::filesystem;

namespace {

/// The atlas of a screen taller than 1400 pixels holds a sprite up to 4096 pixels wide.
constexpr int kWidestDrawing = 4096;
/// What one drawing of a mutated sprite may cost at most, beyond its own pixels.
constexpr double kMostMilliseconds = 100;
constexpr double kMostMegabytes = 32;

struct Shipped {
    std::string path, text;
};

std::string ReadAll(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

std::vector<Shipped> ShippedSprites() {
    std::vector<Shipped> sprites;
    for (const auto& entry : fs::recursive_directory_iterator(SPRITES_CONTENT)) {
        if (entry.path().extension() != engine::Sprite::kExtension) continue;
        sprites.push_back(
            {fs::path(entry.path()).replace_extension().lexically_relative(SPRITES_CONTENT), ReadAll(entry.path())});
    }
    std::ranges::sort(sprites, {}, &Shipped::path);
    return sprites;
}

/// The kilobytes of a line of /proc/self/status, such as "VmHWM".
long StatusKilobytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field) && line[field.size()] == ':') return std::atol(line.c_str() + field.size() + 1);
    }
    return 0;
}

/// What one drawing cost: its time, and how far the resident memory rose above where it began.
struct Cost {
    double milliseconds = 0;
    double megabytes = 0;
    engine::IVec2 drawn{};
};

/// Draws, or throws as drawing does.
Cost Measure(const engine::Sprite& sprite, int width) {
    std::ofstream("/proc/self/clear_refs") << "5";  // The peak of resident memory starts again from now.
    const long before = StatusKilobytes("VmRSS");
    const auto start = std::chrono::steady_clock::now();
    engine::IVec2 drawn;
    {
        const desktop::Image image = desktop::Image::Rasterise(sprite, width);
        drawn = image.size;
    }
    const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;
    return {time.count(), static_cast<double>(StatusKilobytes("VmHWM") - before) / 1024, drawn};
}

int DrawOne(const fs::path& file, int width) {
    const engine::ResourceFile resource{fs::path(file).replace_extension(), file.string(), ReadAll(file)};
    const engine::Asset<engine::Sprite> sprite = engine::Sprite::Load(resource);
    if (!sprite->drawing) return EXIT_FAILURE;
    try {
        Measure(*sprite, width);  // The first drawing also sets up the libraries.
        Cost worst;
        for (int round = 0; round < 3; ++round) {
            const Cost cost = Measure(*sprite, width);
            worst = {std::max(worst.milliseconds, cost.milliseconds), std::max(worst.megabytes, cost.megabytes),
                     cost.drawn};
        }
        const double ownMegabytes = worst.drawn.x * static_cast<double>(worst.drawn.y) * 4 / (1024 * 1024);
        const auto& weight = sprite->drawing->Weighs();
        const desktop::DrawingCost model = desktop::DrawingCost::Of(weight, worst.drawn);
        fmt::print(
            "{}, {} bytes, asked at {} wide, drawn at {}x{}: {:.1f} ms, {:.1f} MB above the start, of which "
            "its pixels are {:.1f} MB; the cost model said {:.1f} ms and {:.1f} MB beyond its pixels, from {} shapes, "
            "areas {:.2f} plain, {:.2f} blended and {:.2f} with gradients, {} layers, {} edges over {:.1f} pictures' "
            "height, {:.0f} bends, {:.0f} crossings and {:.0f} of pens\n",
            file.string(), resource.bytes.size(), width, worst.drawn.x, worst.drawn.y, worst.milliseconds,
            worst.megabytes, ownMegabytes, model.milliseconds, model.megabytes, weight.shapes, weight.plainArea,
            weight.blendedArea, weight.gradientArea, weight.layers, weight.edges, weight.edgeRows, weight.bends,
            weight.crossings, weight.penCrossings);
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

/// The pixels of an SVG text as the library draws it, at a size; none when it cannot.
desktop::Image::Pixels DrawnByTheLibrary(const std::string& svg, engine::IVec2 size) {
    try {
        return desktop::Image::OfSvgText(svg, size).pixels;
    } catch (const std::runtime_error&) {
        return {};
    }
}

/// Draws the text that the game writes of a file at the width asked, whatever the cost model says, to measure it.
int WeighOne(const fs::path& file, int width) {
    const engine::Sprite sprite = engine::Sprite::Read(file.string(), ReadAll(file));
    if (!sprite.drawing) {
        fmt::print("{}: {}\n", file.string(), sprite.fault);
        return EXIT_FAILURE;
    }
    const engine::IVec2 size{width, std::max(static_cast<int>(std::lround(width * sprite.size.y / sprite.size.x)), 1)};
    double milliseconds = 1e9, megabytes = 0;
    for (int round = 0; round < 3; ++round) {
        desktop::Image::Pixels pixels;
        std::ofstream("/proc/self/clear_refs") << "5";
        const long before = StatusKilobytes("VmRSS");
        const auto start = std::chrono::steady_clock::now();
        pixels = DrawnByTheLibrary(sprite.drawing->Svg(), size);
        const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;
        milliseconds = std::min(milliseconds, time.count());
        megabytes = static_cast<double>(StatusKilobytes("VmHWM") - before) / 1024 - size.x * 4.0 * size.y / (1 << 20);
    }
    const auto& w = sprite.drawing->Weighs();
    const desktop::DrawingCost model = desktop::DrawingCost::Of(w, size);
    fmt::print(
        "{} at {}x{}: {:.1f} ms and {:.1f} MB beyond its pixels; the model {:.1f} ms and {:.1f} MB | {} {:.3f} "
        "{:.3f} {:.3f} {} {:.3f} {:.3f} {} {:.3f} {:.1f} {:.0f} {:.0f} {:.1f} {:.2f} {:.1f} {:.0f} {:.0f}\n",
        file.filename().string(), size.x, size.y, milliseconds, megabytes, model.milliseconds, model.megabytes,
        w.shapes, w.plainArea, w.blendedArea, w.gradientArea, w.layers, w.layerArea, w.largestLayer, w.edges,
        w.edgeRows, w.bends, w.crossings, w.penCrossings, w.roundEnds, w.roundEndPens, w.squareEnds, w.penOverlaps,
        w.longPenOverlaps);
    return EXIT_SUCCESS;
}

int CompareDrawings(int width, const std::vector<Shipped>& sprites) {
    int differing = 0;
    for (const Shipped& shipped : sprites) {
        const engine::Sprite sprite = engine::Sprite::Read(shipped.path, shipped.text);
        if (!sprite.drawing) {
            fmt::print("{}: {}\n", shipped.path, sprite.fault);
            ++differing;
            continue;
        }
        const engine::IVec2 size{width,
                                 std::max(static_cast<int>(std::lround(width * sprite.size.y / sprite.size.x)), 1)};
        const auto before = DrawnByTheLibrary(shipped.text, size);
        const auto after = DrawnByTheLibrary(sprite.drawing->Svg(), size);
        int most = 0;
        for (std::size_t i = 0; i < before.size() && before.size() == after.size(); ++i) {
            for (int channel = 0; channel < 4; ++channel) {
                most = std::max(most, std::abs(before[i][channel] - after[i][channel]));
            }
        }
        if (before.size() != after.size() || before.empty() || most > 1) {
            fmt::print("{}: differs by {} in a channel\n", shipped.path, before.empty() ? 256 : most);
            ++differing;
        }
    }
    fmt::print("{} of {} sprites differ when drawn from the text the game writes\n", differing, sprites.size());
    return differing == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    // Every large block is mapped afresh, so that the resident memory shows what each drawing takes.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
    if (argc > 2 && std::string_view(argv[1]) == "draw") {
        return DrawOne(argv[2], argc > 3 ? std::atoi(argv[3]) : kWidestDrawing);
    }
    if (argc > 2 && std::string_view(argv[1]) == "weigh")
        return WeighOne(argv[2], argc > 3 ? std::atoi(argv[3]) : 1024);
    if (argc > 1 && std::string_view(argv[1]) == "same") {
        std::vector<Shipped> files;
        for (int arg = 3; arg < argc; ++arg) files.push_back({argv[arg], ReadAll(argv[arg])});
        return CompareDrawings(argc > 2 ? std::atoi(argv[2]) : 512, argc > 3 ? files : ShippedSprites());
    }
    const long count = argc > 1 ? std::atol(argv[1]) : 30000;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atol(argv[2])) : 1;
    const std::vector<Shipped> sprites = ShippedSprites();
    if (sprites.empty() || count <= 0) {
        fmt::print(stderr, "usage: mutated_sprites [COUNT [SEED]] | draw FILE.svg [WIDTH], with sprites in {}\n",
                   SPRITES_CONTENT);
        return EXIT_FAILURE;
    }
    std::vector<std::string> errors;
    const engine::Runtime runtime({.log = [&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    }});
    engine::Random random(seed);
    Damage damage(random);
    // One to three changes a file: in a search, each in search of cost, of shapes or of pens, and otherwise half of
    // them.
    const auto mutated = [&](std::string text, bool searching) {
        for (int times = random.Range(1, 4); times > 0 && !text.empty(); --times) {
            const int kind = random.Range(searching ? 1 : 0, 4);
            text = kind == 0   ? damage.OfSprite(std::move(text))
                   : kind == 1 ? damage.ForCost(std::move(text))
                               : damage.ForPenCost(std::move(text));
        }
        return text;
    };
    long drawn = 0, refusedOnLoading = 0, refusedOnDrawing = 0, faults = 0, overBudget = 0;
    struct Found {
        Cost cost;
        std::string fileName, text;
    };
    Found slowest, largest;
    for (long round = 0; round < count; ++round) {
        const Shipped& shipped = sprites[static_cast<std::size_t>(round) % sprites.size()];
        // Every third sprite searches on from the slowest found so far, so that costs that add up are found too.
        const bool searching = round % 3 == 2 && !slowest.text.empty();
        const std::string fileName =
            searching ? slowest.fileName : shipped.path + std::string(engine::Sprite::kExtension);
        const std::string text = mutated(searching ? slowest.text : shipped.text, searching);
        const engine::ResourceFile file{fs::path(fileName).replace_extension(), fileName, text};
        errors.clear();
        const engine::Asset<engine::Sprite> sprite = engine::Sprite::Load(file);
        if (!sprite->drawing) {
            if (errors.size() == 1 && errors[0].starts_with(fileName + " cannot be drawn: ")) {
                ++refusedOnLoading;
            } else {
                ++faults;
                fmt::print(stderr, "{}: blank, but not with one error that names it: {}\n", fileName,
                           fmt::join(errors, "; "));
            }
            continue;
        }
        try {
            // Beyond its pixels; and one that seems over the game's own budget is drawn twice more, and the least
            // counts, so that what the machine's other work costs does not.
            const auto measured = [&] {
                Cost cost = Measure(*sprite, kWidestDrawing);
                cost.megabytes -= cost.drawn.x * static_cast<double>(cost.drawn.y) * 4 / (1024 * 1024);
                return cost;
            };
            Cost cost = measured();
            for (int again = 0; again < 2 && (cost.milliseconds > desktop::DrawingCost::kMostMilliseconds ||
                                              cost.megabytes > desktop::DrawingCost::kMostMegabytes);
                 ++again) {
                const Cost next = measured();
                cost = {std::min(cost.milliseconds, next.milliseconds), std::min(cost.megabytes, next.megabytes),
                        next.drawn};
            }
            ++drawn;
            if (cost.milliseconds > kMostMilliseconds || cost.megabytes > kMostMegabytes) {
                const std::string written = fmt::format("mutated-costly-{}.svg", ++overBudget);
                std::ofstream(written, std::ios::binary) << text;
                fmt::print(stderr, "{} took {:.1f} ms and {:.1f} MB beyond its pixels, drawn at {}x{}; it is {}\n",
                           fileName, cost.milliseconds, cost.megabytes, cost.drawn.x, cost.drawn.y, written);
            }
            if (cost.milliseconds > slowest.cost.milliseconds) slowest = {cost, fileName, text};
            if (cost.megabytes > largest.cost.megabytes) largest = {cost, fileName, text};
        } catch (const std::runtime_error& error) {
            if (std::string_view(error.what()).starts_with(fileName + " cannot be drawn: ")) {
                ++refusedOnDrawing;
            } else {
                ++faults;
                fmt::print(stderr, "{}: an error that does not name the file: {}\n", fileName, error.what());
            }
        }
    }
    for (const auto& [found, name] : {std::pair{&slowest, "slowest"}, std::pair{&largest, "largest"}}) {
        std::ofstream(fmt::format("mutated-{}.svg", name), std::ios::binary) << found->text;
    }
    fmt::print(
        "{} mutated sprites of {} shipped, asked at {} pixels wide: {} drawn, {} refused on loading, {} refused on "
        "drawing with the file named, {} other failures, {} beyond {} ms or {} MB\n"
        "The slowest took {:.1f} ms and {:.1f} MB ({} of {} bytes, drawn at {}x{}), the one that took most memory "
        "{:.1f} MB and {:.1f} ms ({} of {} bytes, drawn at {}x{}); they are written to mutated-slowest.svg and "
        "mutated-largest.svg\n",
        count, sprites.size(), kWidestDrawing, drawn, refusedOnLoading, refusedOnDrawing, faults, overBudget,
        kMostMilliseconds, kMostMegabytes, slowest.cost.milliseconds, slowest.cost.megabytes, slowest.fileName,
        slowest.text.size(), slowest.cost.drawn.x, slowest.cost.drawn.y, largest.cost.megabytes,
        largest.cost.milliseconds, largest.fileName, largest.text.size(), largest.cost.drawn.x, largest.cost.drawn.y);
    return faults == 0 && overBudget == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
