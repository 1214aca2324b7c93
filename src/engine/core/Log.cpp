#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

#include "engine/core/Runtime.h"

namespace engine::Log {
namespace {

/// The errors of `ErrorOnce` that have been logged in this run.
struct LoggedOnce {
    std::set<std::string, std::less<>> lines;
};

}  // namespace

bool& IsEnabled() {
    return Runtime::Current().mLogging;
}

void Write(LogLevel level, std::string_view line) {
    Runtime* runtime = Runtime::sCurrent;
    if (runtime && !runtime->mLogging) return;
    if (runtime && runtime->mHeldLines) {
        auto& held = runtime->mHeldLines->mLines;
        const auto same = [&](const auto& each) { return each.first == level && each.second == line; };
        if (std::ranges::none_of(held, same)) held.emplace_back(level, line);
        return;
    }
    if (runtime && level == LogLevel::Error) ++runtime->mErrorCount;

    if (runtime && runtime->Setup().log) {
        runtime->Setup().log(level, line);
    } else if (level != LogLevel::Info) {
        std::fputs(fmt::format("{}: {}\n", level == LogLevel::Error ? "error" : "warning", line).c_str(), stderr);
    }
}

void WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args) {
    Write(level, fmt::vformat(format, args));
}

void ErrorOnce(std::string_view line) {
    ErrorOnce(line, line);
}

void ErrorOnce(std::string_view line, std::string_view cause) {
    Runtime* runtime = Runtime::sCurrent;
    if (runtime && !runtime->mLogging) return;
    if (runtime && !RunLocal<LoggedOnce>().lines.emplace(cause).second) return;
    Write(LogLevel::Error, line);
}

void Escaped(std::string_view where, const std::exception& failure) {
    ErrorOnce(fmt::format("Exception in {}: {}", where, failure.what()));
}

HeldLines::HeldLines() : mOuter(std::exchange(Runtime::Current().mHeldLines, this)) {}

HeldLines::~HeldLines() {
    Runtime::Current().mHeldLines = mOuter;
    for (const auto& [level, line] : mLines) Write(level, line);
}

}  // namespace engine::Log
