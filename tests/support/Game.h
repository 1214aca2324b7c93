#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/prefs/SaveFolder.h"
#include "playtest/Driver.h"
#include "support/Fixture.h"

struct GameSetup {
    engine::PrefMap save;                ///< What the save holds before the first run.
    std::vector<std::string> overrides;  ///< Scene values, each as "Class.field=VALUE".
    std::vector<app::Module> modules;
    std::vector<std::pair<std::string, std::string>> files;  ///< Content laid over the shipped; no text removes a file.
    bool developer = false;
    engine::IVec2 screen{540, 960};
    int fps = 60;
};

/// What a `Game` needs before its run starts and after it ends.
struct GameSurroundings {
    playtest::Options Prepare(const GameSetup& setup) {
        playtest::Options options;
        options.fps = setup.fps;
        options.run.saveFolder = saveFolder.Path();
        options.run.screen = setup.screen;
        options.run.overrides = setup.overrides;
        options.run.modules = setup.modules;
        options.run.developer = setup.developer;
        options.run.log = log.Sink();
        if (!setup.save.empty()) engine::SaveFolder(saveFolder.Path()).Commit(setup.save);
        if (!setup.files.empty()) {
            content.CopyShipped();
            for (const auto& [file, text] : setup.files)
                text.empty() ? content.Remove(file) : content.Write(file, text);
            options.run.contentFolder = content.Path();
        }
        return options;
    }

    engine::TempFolder saveFolder;
    TestContent content;
    TestLog log;
};

/// The whole game for a test, on a save of its own, with start-up finished.
class Game : public GameSurroundings, public playtest::Driver {
public:
    explicit Game(const GameSetup& setup = {}) : Driver(Prepare(setup)) { Wait(kStartUp); }

    /// Quits, moves the wall clock on, and starts up again on the same save.
    void Reopen(playtest::Duration later = {}) {
        Restart(later);
        Wait(kStartUp);
    }

    std::string Text(std::string_view target) const { return Show(target).text.value_or("<no text>"); }
    bool Shows(std::string_view target) const { return Show(target).active; }
    bool IsOpen(std::string_view windowClass) const { return std::ranges::count(Windows(), windowClass) > 0; }

private:
    static constexpr playtest::Duration kStartUp{0.5};
};
