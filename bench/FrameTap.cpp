/*
 * Replaces SDL's buffer swap in the preloaded program, reports when each swap returned, and turns
 * a signal into a focus-lost event.
 */
#include "FrameTap.h"

#include <atomic>

#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

using namespace bench::FrameTap;

namespace {

std::atomic<bool> gLoseFocus = false;
const auto kEarlierHandler = std::signal(kLoseFocus, [](int) { gLoseFocus = true; });

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    static const auto swap = reinterpret_cast<void (*)(SDL_Window*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    swap(window);
    const Clock::time_point now = Clock::now();
    if (write(kDescriptor, &now, sizeof now) < 0) _exit(EXIT_FAILURE);

    // The signal handler only sets a flag, as SDL_PushEvent is not async-signal-safe; signals
    // between two swaps merge into one event.
    if (gLoseFocus.exchange(false)) {
        SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}};
        SDL_PushEvent(&event);
    }
}
