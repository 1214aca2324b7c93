#include "MemoryWatch.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace bench {
namespace {

using namespace std::chrono_literals;

/// Often enough to catch the peak of loading a world, which lasts for seconds.
constexpr auto kSampleEvery = 5ms;
/// Looking for new processes reads every process's status, so it is done less often than sampling.
constexpr auto kLookForChildrenEvery = 50ms;

/// The root and its descendants that live now.
std::vector<pid_t> FamilyOf(pid_t root) {
    std::multimap<pid_t, pid_t> children;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        if (!std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; })) continue;
        // The parent is the fourth field, after a name in brackets that may itself hold spaces or brackets.
        std::ifstream stat(entry.path() / "stat");
        const std::string line(std::istreambuf_iterator<char>(stat), {});
        const std::size_t afterName = line.rfind(')');
        if (afterName == std::string::npos) continue;
        char state = 0;
        pid_t parent = 0;
        if (std::sscanf(line.c_str() + afterName + 1, " %c %d", &state, &parent) == 2) {
            children.emplace(parent, std::stoi(name));
        }
    }
    std::vector<pid_t> family{root};
    for (std::size_t next = 0; next < family.size(); ++next) {
        const auto [first, last] = children.equal_range(family[next]);
        for (auto child = first; child != last; ++child) family.push_back(child->second);
    }
    return family;
}

struct Usage {
    double residentKilobytes = 0, proportionalKilobytes = 0;
};

/// Nothing for a process that has already ended.
Usage UsageOf(pid_t process) {
    Usage usage;
    std::ifstream rollup(fmt::format("/proc/{}/smaps_rollup", process));
    for (std::string field; rollup >> field;) {
        if (field == "Rss:") rollup >> usage.residentKilobytes;
        if (field == "Pss:") rollup >> usage.proportionalKilobytes;
    }
    return usage;
}

}  // namespace

MemoryWatch::MemoryWatch(pid_t root) : mRoot(root), mSampler([this] { Sample(); }) {}

MemoryWatch::~MemoryWatch() {
    Stop();
}

MemoryWatch::Peak MemoryWatch::Stop() {
    mStopping = true;
    if (mSampler.joinable()) mSampler.join();
    return mPeak;
}

void MemoryWatch::Sample() {
    using Clock = std::chrono::steady_clock;
    std::vector<pid_t> family;
    Clock::time_point lookedForChildren;
    while (!mStopping) {
        const Clock::time_point now = Clock::now();
        if (family.empty() || now - lookedForChildren >= kLookForChildrenEvery) {
            family = FamilyOf(mRoot);
            lookedForChildren = now;
        }
        Usage sum;
        for (const pid_t process : family) {
            const Usage usage = UsageOf(process);
            sum.residentKilobytes += usage.residentKilobytes;
            sum.proportionalKilobytes += usage.proportionalKilobytes;
        }
        mPeak.residentMegabytes = std::max(mPeak.residentMegabytes, sum.residentKilobytes / 1024);
        mPeak.proportionalMegabytes = std::max(mPeak.proportionalMegabytes, sum.proportionalKilobytes / 1024);
        std::this_thread::sleep_until(now + kSampleEvery);
    }
}

}  // namespace bench
