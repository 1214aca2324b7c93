// Measurements of the game as playtest runs it: on a simulated clock, as fast as it goes.

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <SDL_video.h>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "FullHospital.h"
#include "Scorecard.h"
#include "app/Build.h"
#include "desktop/Renderer.h"
#include "desktop/Window.h"
#include "engine/assets/Node.h"
#include "engine/core/Strings.h"
#include "engine/scene/Roster.h"
#include "playtest/Autoplayer.h"

using namespace std::chrono_literals;
using playtest::Driver;
using playtest::Duration;

namespace bench {
namespace {

constexpr Duration kFrame{1.0 / 60};

Duration TimeOf(const std::function<void()>& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::steady_clock::now() - start;
}

/// The mean time of a benchmark's iterations.
Duration TimeEach(benchmark::State& state, const std::function<void()>& action) {
    const Duration all = TimeOf([&] {
        for (auto _ : state) action();
    });
    return all / state.iterations();
}

/// A game in a real window that never waits for the display.
struct ShownGame {
    ShownGame() {
        window.Show();
        SDL_GL_SetSwapInterval(0);
    }

    void Frame() {
        game.Frame();
        engine::Runtime::Current().Present([&] { renderer.Render({0, {}, window.Picture().size}); });
        window.Swap();
    }

    /// Does something, and gives the longest frame of the half second that starts with it.
    Duration Hitch(const std::function<void()>& action) {
        for (int frame = 0; frame < 3; ++frame) Frame();
        Duration longest = TimeOf([&] {
            action();
            Frame();
        });
        for (int frame = 1; frame < 30; ++frame) longest = std::max(longest, TimeOf([&] { Frame(); }));
        return longest;
    }

    engine::TempFolder save;
    Driver game{SavingIn(save)};
    desktop::Window window{"Bedside"};
    desktop::Renderer renderer{desktop::Finish::Quick};
};

void Undrawn(benchmark::State& state) {
    const engine::TempFolder save;
    Driver game(SavingIn(save));
    BuildFullHospital(game);
    Record("Full World-E undrawn, against real time", kFrame / TimeEach(state, [&] { game.Frame(); }), "x",
           AtLeast(300));
}
BENCHMARK(Undrawn)->Iterations(60 * 60 * 30);

void Drawn(benchmark::State& state) {
    ShownGame shown;
    BuildFullHospital(shown.game);
    for (int frame = 0; frame < 10; ++frame) shown.Frame();
    const std::clock_t start = std::clock();
    const Duration frame = TimeEach(state, [&] { shown.Frame(); });
    const Duration work(static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
    Record("Full World-E in software, with shadows", 1s / frame, "fps", AtLeast(30));
    Record("  processor time a frame, all threads", work / state.iterations() / 1ms, "ms");
}
BENCHMARK(Drawn)->Iterations(200);

/// As when a station opens, the navigation mesh is baked and the scenery merged again.
void RemoveAnObstacle() {
    const auto& models = engine::Roster<engine::Model>::All();
    (*std::ranges::find_if(models, &engine::Model::mObstacle))->SetEnabled(false);
}

void Hitches(benchmark::State& state) {
    ShownGame shown;
    BuildFullHospital(shown.game);
    for (auto _ : state) {
        Duration opening{};
        for (const char* window :
             {"UpgradeValsWindow", "PurchaseWindow", "SpinWindow", "VaultListWindow", "SkinWindow"}) {
            opening = std::max(opening, shown.Hitch([&] { shown.game.Open(window); }));
            playtest::Autoplayer::PlayFor(shown.game, 0s);
        }
        Record("Longest frame as a window first opens", opening / 1ms, "ms");
        Record("Longest frame as furniture changes", shown.Hitch(RemoveAnObstacle) / 1ms, "ms");
        Record("Longest frame on moving on", shown.Hitch(MoveOn) / 1ms, "ms");
    }
}
BENCHMARK(Hitches)->Iterations(1);

/// A copy of the shipped content, with one file's text changed by `grow`.
struct GrownContent {
    GrownContent(std::string_view file, const std::function<std::string(std::string)>& grow) {
        namespace fs = std::filesystem;
        fs::copy(app::Build::ContentFolder(), folder.Path(), fs::copy_options::recursive);
        std::ifstream in(folder.Path() / file, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        in.close();
        std::ofstream(folder.Path() / file, std::ios::binary) << grow(text);
    }

    engine::TempFolder folder;
};

/// The upgrades of the shipped table again and again, each under an index of its own, up to a hundred thousand rows.
std::string HundredThousandUpgrades(std::string table) {
    const auto lines = engine::Split(table, "\n", engine::EmptyParts::Drop);
    std::string grown = table;
    for (std::size_t row = lines.size() - 2; row < 100'000; ++row) {
        auto cells = engine::Split(lines[2 + row % (lines.size() - 2)], "\t");
        grown += fmt::format("\n{}\t{}", 1'000'000 + row, fmt::join(cells.begin() + 1, cells.end(), "\t"));
    }
    return grown;
}

/// The icon that the interface includes most often, with 200,000 params more.
std::string ManyParams(std::string icon) {
    std::string params = "params: {";
    for (int i = 0; i < 200'000; ++i) params += fmt::format("p{}: {}, ", i, i);
    return icon.replace(icon.find("params: {"), std::string_view("params: {").size(), params);
}

void LargeContent(benchmark::State& state) {
    const auto start = [](const std::filesystem::path& content) {
        const engine::TempFolder save;
        playtest::Options options = SavingIn(save);
        options.run.contentFolder = content;
        return TimeOf([&] {
            Driver game(options);
            game.Wait(kFrame);
        });
    };
    const GrownContent upgrades("Hospital/Refdata/Task.tsv", HundredThousandUpgrades);
    const GrownContent params("Kit/Icon.yaml", ManyParams);
    for (auto _ : state) {
        const Duration shipped = start(app::Build::ContentFolder());
        Record("Start with 100,000 upgrades, beyond shipped", (start(upgrades.folder.Path()) - shipped) / 1s, "s",
               AtMost(3));
        Record("  with an icon of 200,000 params", (start(params.folder.Path()) - shipped) / 1s, "s", AtMost(3));
    }
}
BENCHMARK(LargeContent)->Iterations(1);

/// A process's memory, in kilobytes, as /proc tells it: "VmRSS" now, or "VmHWM" at its peak.
double ProcessKilobytes(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key)) return std::stod(line.substr(key.size() + 1));
    }
    return 0;
}

/// The most memory that reading a file took beyond what the process held before, against the file's size. A file that
/// is refused counts what it took until then.
double ReadingCost(const std::string& yaml) {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    const double before = ProcessKilobytes("VmRSS");
    try {
        const engine::Node node = engine::Node::Parse(yaml, "Grown.yaml");
        benchmark::DoNotOptimize(node);
    } catch (const engine::ContentError&) {
    }
    return (ProcessKilobytes("VmHWM") - before) * 1024 / static_cast<double>(yaml.size());
}

void FileCosts(benchmark::State& state) {
    std::string params = "params:\n", digits, brackets = "[0";
    for (int i = 0; i < 200'000; ++i) params += fmt::format("  p{}: {}\n", i, i);
    for (int i = 0; i < 999'999; ++i) digits += "- 0\n";
    for (int i = 0; i < 999'999; ++i) brackets += ",0";
    brackets += "]";
    for (auto _ : state) {
        Record("Reading 200,000 params, one a line, against its size", ReadingCost(params), "x", AtMost(8));
        Record("  a million digits, one a line", ReadingCost(digits), "x");
        Record("  a million digits in brackets, refused", ReadingCost(brackets), "x", AtMost(8));
    }
}
BENCHMARK(FileCosts)->Iterations(1);

struct Footprint {
    double objects = 0;
    double heapMegabytes = 0;
};

/// Patients come and go, so it is the peaks that are compared.
Footprint PeakOfAnHour(Driver& game) {
    Footprint peak;
    for (int second = 0; second < 3600; second += 10) {
        game.Wait(10s);
        const auto heap = mallinfo2();
        peak.objects = std::max<double>(peak.objects, game.Statistics().objects);
        peak.heapMegabytes = std::max(peak.heapMegabytes, static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20));
    }
    return peak;
}

void Hours(benchmark::State& state) {
    const engine::TempFolder save;
    Driver game(SavingIn(save));
    BuildFullHospital(game);
    const Footprint first = PeakOfAnHour(game);
    Footprint last;
    for (auto _ : state) last = PeakOfAnHour(game);
    Record("Scene objects in the fourth hour", last.objects, "");
    Record("  against the first hour", last.objects / first.objects, "x", AtMost(1.05));
    Record("Heap in the fourth hour", last.heapMegabytes, "MB");
    Record("  against the first hour", last.heapMegabytes / first.heapMegabytes, "x", AtMost(1.05));
}
BENCHMARK(Hours)->Iterations(3);

}  // namespace
}  // namespace bench
