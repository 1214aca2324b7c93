/*
 * Parses the options, checks the content folder before there is a window, and lets the desktop
 * host call back for the run with the screen size. The outcome becomes the exit status: 2 for bad
 * options, a plain failure for an exception or a save that was refused or not made, and otherwise
 * success or the signal's status.
 */
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "app/CommandLine.h"
#include "app/Run.h"
#include "desktop/Host.h"

namespace {

constexpr int kBadOptions = 2;
// SIGTERM is 15, for example, so a run that it ends exits with 143.
constexpr int kEndedBySignal = 128;

std::string Complaint(const std::exception& failure) {
    return fmt::format("bedside: {}\n", failure.what());
}

std::filesystem::path DefaultSaveFolder() {
    const auto folderIn = [](const char* variable) {
        const char* value = std::getenv(variable);
        // A path cannot be built from a null pointer, so an unset variable reads as an empty path.
        return std::filesystem::path(value ? value : "");
    };
    // A relative value is passed over, and so is an empty one, which is not absolute either.
    if (const auto data = folderIn("XDG_DATA_HOME"); data.is_absolute()) return data / "bedside";
    if (const auto home = folderIn("HOME"); !home.empty()) return home / ".local/share/bedside";
    throw std::runtime_error("there is no home folder for the save; name one with --save-dir");
}

}  // namespace

int main(int argc, char** argv) {
    try {
        app::RunOptions options;
        options.utcOffset = engine::SystemUtcOffset();
        CLI::App commandLine("Bedside, a small idle hospital game.", "bedside");
        commandLine.failure_message([](const CLI::App*, const CLI::Error& error) { return Complaint(error); });
        commandLine.add_option("--save-dir", options.saveFolder, "The save's folder; default: $XDG_DATA_HOME/bedside")
            ->type_name("DIR")
            ->check(app::CommandLine::NamesAFolder, "DIR");
        commandLine.add_option("--content", options.contentFolder, "The content folder; default: the shipped content")
            ->type_name("DIR");
        try {
            commandLine.parse(app::CommandLine::Arguments(argc, argv));
        } catch (const CLI::ParseError& error) {
            // CLI11 also throws for `--help`, with exit code 0, which counts as success; its other
            // codes all become 2.
            return commandLine.exit(error) == 0 ? EXIT_SUCCESS : kBadOptions;
        }
        // Done after parsing, so that a missing home folder matters only when no save folder was
        // named.
        if (options.saveFolder.empty()) options.saveFolder = DefaultSaveFolder();
        app::CheckContent(options);

        // Started from a desktop, the player would never see standard error: the window says why instead.
        bool refused = false;
        options.saveRefused = [&](const std::string&) { refused = true; };
        const desktop::Ending ending = desktop::Play("Bedside", "Kit/Icons/logo", [&](engine::IVec2 screen) {
            options.screen = screen;
            return app::StartRun(options);
        });
        // Tested before the signal, so a run that a signal ended without a save reports failure.
        if (refused || !ending.saved) return EXIT_FAILURE;
        // As a shell tells a process that a signal ended; the save was made first.
        return ending.signal ? kEndedBySignal + ending.signal : EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::fputs(Complaint(failure).c_str(), stderr);
        return EXIT_FAILURE;
    }
}
