/*
 * Filters the bundle's messages by level, puts a tag before them and writes them to the engine's
 * log. The level is kept per run and starts at ERROR.
 */
#include "sdk/TQLog.h"

#include "engine/core/Runtime.h"

namespace {

TQLogLevel& Level() {
    struct State {
        TQLogLevel logLevel = TQLogLevel::ERROR;
    };
    return engine::RunLocal<State>().logLevel;
}

}  // namespace

void TQLog::Initialize(TQLogLevel level) {
    Level() = level;
    // Choosing a level also switches the application's log on, even after DisableLogs.
    EnableLogs();
}

void TQLog::EnableLogs() {
    engine::Log::IsEnabled() = true;
}

void TQLog::DisableLogs() {
    engine::Log::IsEnabled() = false;
}

bool TQLog::IsLogsEnabled() {
    return engine::Log::IsEnabled();
}

std::string TQLog::Format(std::string_view tag, std::string_view message) {
    return fmt::format(" SDKBundle/{}: {}", tag, message);
}

void TQLog::Log(std::string_view tag, std::string_view message) {
    // The levels rise from ERROR through WARNING to DEBUG. At WARNING this line is dropped, while
    // LogW still writes.
    if (Level() >= TQLogLevel::DEBUG) engine::Log::Write(engine::LogLevel::Info, Format(tag, message));
}

void TQLog::LogW(std::string_view tag, std::string_view message) {
    if (Level() >= TQLogLevel::WARNING) engine::Log::Write(engine::LogLevel::Warning, Format(tag, message));
}

void TQLog::LogE(std::string_view tag, std::string_view message) {
    // Errors pass at every level, so none is tested.
    engine::Log::Write(engine::LogLevel::Error, Format(tag, message));
}
