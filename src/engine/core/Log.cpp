#include "engine/core/Log.h"

#include <cstdio>
#include <set>
#include <string>

#include "engine/core/Runtime.h"

namespace engine::Log {
namespace {

/// The failures that have been logged in this run, by their lines.
struct EscapedFailures {
    std::set<std::string, std::less<>> lines;
};

}  // namespace

bool& IsEnabled() {
    return Runtime::Current().mLogging;
}

void Write(LogLevel level, std::string_view line) {
    Runtime* runtime = Runtime::sCurrent;
    if (runtime && !runtime->mLogging) return;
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

void Escaped(std::string_view where, const std::exception& failure) {
    Runtime* runtime = Runtime::sCurrent;
    if (runtime && !runtime->mLogging) return;
    std::string line = fmt::format("Exception in {}: {}", where, failure.what());
    if (runtime && !RunLocal<EscapedFailures>().lines.insert(line).second) return;
    Write(LogLevel::Error, line);
}

}  // namespace engine::Log
