/*
 * Lays out a content folder for one test and gathers the log of a run. The sink puts each line in
 * one list and errors in a second as well, and the destructor fails the test over errors that
 * TakeErrors has not emptied from there.
 */
#include "support/Fixture.h"

#include <fstream>

#include "support/Paths.h"

namespace fs = std::filesystem;

void TestContent::CopyShipped() {
    // A file that the test wrote before this call wins over the shipped one.
    fs::copy(ShippedContent(), Path(), fs::copy_options::recursive | fs::copy_options::skip_existing);
}

void TestContent::Write(std::string_view file, std::string_view text) {
    fs::create_directories((Path() / file).parent_path());
    std::ofstream(Path() / file, std::ios::binary) << text;
}

void TestContent::Remove(std::string_view file) {
    fs::remove(Path() / file);
}

TestLog::~TestLog() {
    constexpr std::size_t kMostShown = 8;
    // Only the failure message gets shorter: a list that held errors still holds some.
    if (mErrors.size() > kMostShown) mErrors.resize(kMostShown);
    EXPECT_THAT(mErrors, testing::IsEmpty()) << "errors were logged";
}

std::function<void(engine::LogLevel, std::string_view)> TestLog::Sink() {
    // The sink holds a bare pointer to this log, so the log must outlive the run and stay where it
    // is.
    return [this](engine::LogLevel level, std::string_view line) {
        mLines.emplace_back(line);
        if (level == engine::LogLevel::Error) mErrors.emplace_back(line);
    };
}

int TestLog::Count(std::string_view text) const {
    const auto contains = [text](const std::string& line) { return line.find(text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(mLines, contains));
}

std::vector<std::string> TestLog::TakeErrors() {
    return std::exchange(mErrors, {});
}
