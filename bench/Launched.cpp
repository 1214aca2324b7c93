// Measurements of the shipped program, beside the floor.

#include <algorithm>
#include <thread>

#include <benchmark/benchmark.h>

#include "FullHospital.h"
#include "MemoryWatch.h"
#include "Program.h"
#include "Scorecard.h"

using namespace std::chrono_literals;
using engine::TempFolder;

namespace bench {
namespace {

Program StartFloor() {
    return Program({BENCH_FLOOR});
}

Program StartGame(const TempFolder& save) {
    return Program({BENCH_GAME, "--save-dir", save.Path()});
}

// Takes a copy, so sorting leaves the caller's order alone. The list must not be empty. Nine
// launches give index 4, the fifth smallest; an even count gives the upper of the middle two.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// The two take turns, so that whatever else the machine does slows both alike.
void Launch(benchmark::State& state) {
    constexpr int kSplashAndWorld = 2;
    std::vector<double> floor, game;
    for (auto _ : state) {
        // A new folder each time, so that no launch finds the save of an earlier one. Each Program
        // is a temporary that ends with its statement, so the floor is gone before the game
        // starts.
        const TempFolder save;
        floor.push_back(StartFloor().AwaitFrames(1) / 1ms);
        game.push_back(StartGame(save).AwaitFrames(kSplashAndWorld) / 1ms);
    }
    Record("Launch to the first playable frame", Median(game), "ms");
    Record("  the floor's first frame", Median(floor), "ms");
    Record("  against the floor", Median(game) / Median(floor), "x", AtMost(3));
}
BENCHMARK(Launch)->Iterations(9);

void PeakMemory(benchmark::State& state) {
    const auto peakOf = [](Program program) {
        MemoryWatch watch(program.Id());
        program.AwaitFrames(300);
        return watch.Stop();
    };
    const TempFolder save;
    {
        // The block ends this Driver before the launched game opens the same folder.
        playtest::Driver game(SavingIn(save));
        game.Wait(1s);
        BuildEverything(game);
    }
    for (auto _ : state) {
        // Declared in this order, the floor is measured and ended before the game starts.
        const MemoryWatch::Peak floor = peakOf(StartFloor()), game = peakOf(StartGame(save));
        Record("Peak memory in a full World-A, all processes", game.residentMegabytes, "MB");
        Record("  proportional share (Pss)", game.proportionalMegabytes, "MB");
        Record("  the floor's", floor.residentMegabytes, "MB");
        Record("  the floor's proportional share (Pss)", floor.proportionalMegabytes, "MB");
        Record("  against the floor", game.residentMegabytes / floor.residentMegabytes, "x", AtMost(2));
        Record("  against the floor, in Pss", game.proportionalMegabytes / floor.proportionalMegabytes, "x");
    }
}
BENCHMARK(PeakMemory)->Iterations(1);

void OutOfFocus(benchmark::State& state) {
    constexpr Seconds kWatched = 5s;
    const TempFolder save;
    Program game = StartGame(save);
    // Once frames arrive, the preloaded handler is in place; without it the signal would end the
    // process. The event is pushed only after a later swap, hence the second of waiting before the
    // first reading.
    game.AwaitFrames(60);
    game.TakeFocusAway();
    std::this_thread::sleep_for(1s);
    const Seconds before = game.ProcessorTime();
    for (auto _ : state) std::this_thread::sleep_for(kWatched);
    // Half a second of processor time in the five watched would give 10 %.
    Record("Out of focus, share of a core", 100 * (game.ProcessorTime() - before) / kWatched, "%", AtMost(1));
}
// One iteration, since the share is divided by a single watched span.
BENCHMARK(OutOfFocus)->Iterations(1);

}  // namespace
}  // namespace bench
