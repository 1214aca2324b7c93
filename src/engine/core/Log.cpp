#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Runtime.h"

namespace engine::Log {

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

void Escaped(std::string_view where, const std::exception& failure) {
    Error("Exception in {}: {}", where, failure.what());
}

HeldLines::HeldLines() : mOuter(std::exchange(Runtime::Current().mHeldLines, this)) {}

HeldLines::~HeldLines() {
    Runtime::Current().mHeldLines = mOuter;
    for (const auto& [level, line] : mLines) Write(level, line);
}

}  // namespace engine::Log
