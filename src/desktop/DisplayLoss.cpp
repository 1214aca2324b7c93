/*
 * Installs an Xlib handler for a lost connection that quits the run, flushes the preferences and
 * ends the process with a status that tells whether the save worked.
 */
#include "desktop/DisplayLoss.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

// Last, since its macros would rename words of the engine's headers.
#include <X11/Xlib.h>

namespace desktop {
namespace {

engine::Runtime* gRun = nullptr;

extern "C" int SaveAndEnd(Display*) {
    engine::Log::Error("The display went away; the game saves and ends");
    // Taken out first, so that a second loss during Quit cannot quit the run twice.
    engine::Runtime* run = std::exchange(gRun, nullptr);
    if (run) run->Quit();
    const bool saved = run && !engine::Prefs::Current().FlushFailure();
    std::fputs(saved ? "bedside: the display went away; what was played is saved\n"
                     : "bedside: the display went away, and what was played could not be saved\n",
               stderr);
    // Skips exit handlers and static destructors, which might still use the display.
    _exit(saved ? kDisplayLost : EXIT_FAILURE);
}

}  // namespace

SaveAsTheDisplayGoes::SaveAsTheDisplayGoes(engine::Runtime& run) : mEarlier(XSetIOErrorHandler(SaveAndEnd)) {
    gRun = &run;
}

SaveAsTheDisplayGoes::~SaveAsTheDisplayGoes() {
    gRun = nullptr;
    XSetIOErrorHandler(mEarlier);
}

}  // namespace desktop
