/*
 * Runs the registered benchmarks with a reporter that prints just the table's heading, and turns
 * an escaping exception into a message and a failing exit code.
 */
#include <cstdlib>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "Scorecard.h"

namespace {

/// The benchmarks print their own rows, in the units that their targets have.
class HeadingOnly : public benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override {
        bench::PrintHeading();
        return true;
    }
    void ReportRuns(const std::vector<Run>&) override {}
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has already removed the flags it knows, so anything left is a mistake.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    try {
        HeadingOnly reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "bench: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
