/*
 * Turns the command line into one scripted run of the game and an exit status. The option
 * callbacks fill a plain struct while the line is parsed, and bad values are refused there by
 * throwing. Playing then opens the script, sets up the save folder and log, starts the driver and
 * feeds it commands, with replies going to standard output. Errors travel as exceptions up to
 * main, where their type decides the status.
 */
#include <cstdio>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/CommandLine.h"
#include "engine/core/Strings.h"
#include "engine/core/TempFolder.h"
#include "framework/util/Numbers.h"
#include "playtest/Script.h"

namespace {

using namespace engine;

constexpr int kCommandFailed = 1;
// Also the status for failures outside the options, such as an unreadable script or a log that
// cannot be written.
constexpr int kBadOptions = 2;
// Indexed by the numeric value of LogLevel, so the order here must match that enum.
constexpr const char* kLevelNames[] = {"info", "warning", "error"};

struct Arguments {
    playtest::Options options;
    std::string script;
    std::string logFile;
};

// Returns an empty list as soon as one word is no number or is negative, so callers need to check
// just the count. "540xabc" becomes 540 and -1, and so yields nothing.
std::vector<int> WholeNumbers(std::string text, std::string_view separators) {
    for (const char separator : separators) std::ranges::replace(text, separator, ' ');
    std::vector<int> numbers;
    for (const std::string_view word : Split(text, " ")) numbers.push_back(Util::ParseInt(word).value_or(-1));
    return std::ranges::min(numbers) < 0 ? std::vector<int>() : numbers;
}

LocalTime ParseClock(const std::string& text) {
    using namespace std::chrono;
    const auto n = WholeNumbers(text, "-T:");
    // The count is tested first because the other tests index into the list.
    if (n.size() == 6 && n[0] >= 1 && n[0] <= 9000 && n[1] <= 12 && n[2] <= 31 && n[3] < 24 && n[4] < 60 && n[5] < 60) {
        const year_month_day date = year(n[0]) / n[1] / n[2];
        // The ranges above let through month 0 or 30 February; ok() turns those away, and control
        // falls to the throw.
        if (date.ok()) return local_days(date) + hours(n[3]) + minutes(n[4]) + seconds(n[5]);
    }
    throw CLI::ValidationError("--clock", "expected a time such as 2030-01-15T12:00:00");
}

IVec2 ParseSize(const std::string& text) {
    const auto n = WholeNumbers(text, "x");
    // An empty list fails the count before min and max, which need at least one element.
    if (n.size() == 2 && std::ranges::min(n) >= 16 && std::ranges::max(n) <= 8192) return {n[0], n[1]};
    throw CLI::ValidationError("--size", "expected a size such as 540x960, each side from 16 to 8192");
}

std::vector<app::Module> ParseModules(const std::string& text) {
    std::vector<app::Module> modules;
    for (const std::string_view name : Split(text, ",", EmptyParts::Drop)) {
        const auto known = ParseEnum<app::Module>(name, LetterCase::Ignore);
        if (!known) throw CLI::ValidationError("--modules", fmt::format("there is no module {}", name));
        modules.push_back(*known);
    }
    return modules;
}

// The callbacks hold references into arguments and run during cli.parse, so arguments must still
// be alive then.
void DefineOptions(CLI::App& cli, Arguments& arguments) {
    playtest::Options& options = arguments.options;
    const auto parsed = [&cli](const char* name, auto& value, auto parse, const char* help) {
        cli.add_option_function<std::string>(
            name, [&value, parse](const std::string& text) { value = parse(text); }, help);
    };
    cli.add_option("SCRIPT", arguments.script, "A file of commands, or - for standard input")->required();
    cli.add_option("--save-dir", options.run.saveFolder, "Default: a fresh temporary folder")
        ->check(app::CommandLine::NamesAFolder, "DIR");
    cli.add_option("--content", options.run.contentFolder, "Default: the shipped content");
    parsed("--clock", options.clock, ParseClock, "The wall clock at the start; default 2030-01-15T12:00:00");
    parsed("--size", options.run.screen, ParseSize, "The screen in pixels; default 540x960");
    cli.add_option("--fps", options.fps, "Frames a second; default 60")->check(CLI::Range(1, 1000));
    // One value for each --set, so that a script name following it is not swallowed as another
    // override.
    cli.add_option("--set", options.run.overrides, "Class.field=VALUE overrides a scene value")
        ->allow_extra_args(false);
    parsed("--modules", options.run.modules, ParseModules, "Any of missions,research,achievements,tips,report");
    cli.add_flag("--developer", options.run.developer, "The developer build's switch");
    cli.add_option("--log", arguments.logFile, "Takes the whole log; otherwise problems go to standard error");
}

/// The log file and save folder that a run was asked for. They have to outlive it.
class Surroundings {
public:
    // Writes the folder and log callback into run, so it has to come before the options are handed
    // to the driver. The callback keeps this pointer, so the object must stay where it was built.
    Surroundings(app::RunOptions& run, const std::string& logFile) {
        if (run.saveFolder.empty()) run.saveFolder = mScratch.emplace().Path();
        if (logFile.empty()) return;

        mLog.open(logFile);
        if (!mLog) throw std::runtime_error("cannot write the log " + logFile);
        // Line by line, so that a run that is killed or crashes leaves what it logged.
        run.log = [this](LogLevel level, std::string_view line) {
            mLog << kLevelNames[static_cast<int>(level)] << ": " << line << std::endl;
        };
    }

private:
    std::optional<TempFolder> mScratch;
    std::ofstream mLog;
};

void Play(Arguments arguments) {
    std::ifstream file;
    if (arguments.script != "-") {
        // Opening a directory can succeed on some platforms, so it is ruled out first and ends in
        // the same error.
        if (!std::filesystem::is_directory(arguments.script)) file.open(arguments.script);
        if (!file.is_open()) throw std::runtime_error("cannot read the script " + arguments.script);
    }
    // Built after the script is opened, so a wrong script name does not empty an existing log, and
    // before the driver, which is therefore destroyed first.
    const Surroundings surroundings(arguments.options.run, arguments.logFile);
    // Copied because the options are moved from below, while the handler still needs the callback.
    const auto log = arguments.options.run.log;
    std::optional<playtest::Driver> driver;
    try {
        driver.emplace(std::move(arguments.options));
    } catch (const std::exception& refusal) {
        // The log is to hold all that the run had to say.
        if (log) log(LogLevel::Error, fmt::format("The game cannot start: {}", refusal.what()));
        throw;
    }
    // The file is closed here just when the script was given as "-".
    playtest::RunScript(*driver, file.is_open() ? file : std::cin, std::cout);
    driver->Quit();
}

int Fail(const std::exception& reason, int status) {
    std::cerr << "playtest: " << reason.what() << '\n';
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli("Plays Bedside from a script, with no display and as fast as it can.", "playtest");
    try {
        Arguments arguments;
        DefineOptions(cli, arguments);
        cli.parse(app::CommandLine::Arguments(argc, argv));
        Play(std::move(arguments));
        return 0;
    } catch (const CLI::Success& help) {
        // Asking for help arrives as an exception too; it derives from std::exception, so it must
        // be caught before the general handler.
        return cli.exit(help);
    } catch (const playtest::Failure& failure) {
        return Fail(failure, kCommandFailed);
    } catch (const std::exception& failure) {
        return Fail(failure, kBadOptions);
    }
}
