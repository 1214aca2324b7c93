#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Math.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The run's log. Main thread only.
namespace Log {

/// While it is off, nothing is written or counted.
bool& IsEnabled();

void Write(LogLevel level, std::string_view line);
void WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(LogLevel::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(LogLevel::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(LogLevel::Error, format, fmt::make_format_args(args...));
}

/// Logs the error the first time only that it comes in a run: a fault that recurs in every frame is one line, not one
/// a frame. Where the line names the place and the fault, each such pair is logged once.
void ErrorOnce(std::string_view line);
/// Logs the error the first time only that `cause` comes in a run, however many places it is told at.
void ErrorOnce(std::string_view line, std::string_view cause);

/// Logs an exception that a callback let escape, once for each place and failure.
void Escaped(std::string_view where, const std::exception& failure);

/// Holds back what is logged while it lives, and then writes each line once, in the order first written: work that is
/// tried again, such as a template built anew without the part that failed, says each thing once.
class HeldLines {
public:
    HeldLines();
    HeldLines(const HeldLines&) = delete;
    HeldLines& operator=(const HeldLines&) = delete;
    ~HeldLines();

private:
    friend void Write(LogLevel level, std::string_view line);

    std::vector<std::pair<LogLevel, std::string>> mLines;
    HeldLines* mOuter = nullptr;
};

}  // namespace Log

/// Makes a callback; a failure is logged once and the frame goes on. A loop over many objects calls each through this,
/// so that one that fails costs only its own part of the frame.
template <class Callback>
void Guarded(std::string_view where, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& failure) {
        Log::Escaped(where, failure);
    }
}

}  // namespace engine

/// Prints a vector as "(1.00, 2.00, 3.00)".
template <glm::length_t Size>
struct fmt::formatter<glm::vec<Size, float>> : fmt::formatter<std::string_view> {
    auto format(const glm::vec<Size, float>& v, format_context& context) const {
        return fmt::format_to(context.out(), "({:.2f})", fmt::join(&v.x, &v.x + Size, ", "));
    }
};
