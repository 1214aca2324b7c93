#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/Enum.h"
#include "engine/core/Runtime.h"
#include "engine/core/TempFolder.h"

using namespace std::chrono_literals;

/// A named enum of the global namespace, as `CheckStatus`, prints as its member's name when a check of it fails.
template <engine::NamedEnum E>
void PrintTo(const E& value, std::ostream* out) {
    *out << engine::EnumName(value);
}

/// A content folder of a test's own.
class TestContent {
public:
    /// Starts from a copy of the shipped content.
    void CopyShipped();
    /// `file` includes its ending, as in "Props/Chair.yaml".
    void Write(std::string_view file, std::string_view text);
    void Remove(std::string_view file);
    const std::filesystem::path& Path() const { return mFolder.Path(); }

private:
    engine::TempFolder mFolder;
};

/// Keeps a run's log. An error that the test never took fails the test.
class TestLog {
public:
    ~TestLog();

    std::function<void(engine::LogLevel, std::string_view)> Sink();
    /// Every line of every level so far.
    const std::vector<std::string>& Lines() const { return mLines; }
    /// How many lines contain `text`.
    int Count(std::string_view text) const;
    /// The errors since the last call.
    std::vector<std::string> TakeErrors();

private:
    std::vector<std::string> mLines;
    std::vector<std::string> mErrors;
};
