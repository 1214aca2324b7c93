/*
 * Opens a portrait SDL window with an OpenGL ES 3 context and maps between its coordinates and the
 * picture inside it. Construction goes in the order of the members: SDL with a driver that can
 * show something, then the hidden window, then the context; destruction goes the other way. Sizes
 * come in two units, the window system's points and the drawable's pixels, and `ToPicture`
 * converts from one to the other.
 */
#include "desktop/Window.h"

#include <algorithm>
#include <stdexcept>

#include <SDL.h>
#include <fmt/format.h>

#include "desktop/Image.h"

using namespace engine;

namespace desktop {

namespace {

constexpr IVec2 kSmallest{180, 320};
constexpr int kDesignHeight = 960;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

// A variable that is set but empty counts as not set.
bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
void ChooseDriver() {
    if (IsSet("SDL_VIDEODRIVER")) return;
    const bool x11 = IsSet("DISPLAY"), wayland = IsSet("WAYLAND_DISPLAY");
    if (!x11 && !wayland) throw std::runtime_error("there is no display to open a window on");
    // SDL tries the names in order, so X11 remains a fallback where Wayland is announced but
    // fails.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "wayland,x11" : "x11");
}

/// 9:16, clear of the display's edges, and larger than designed only on a display where that would look lost.
IVec2 StartingSize() {
    SDL_Rect usable{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &usable);
    const int wanted = std::max(kDesignHeight, usable.h * 3 / 4);
    // Counted in units of 9 by 16 pixels, so rounding keeps the shape. A usable 1920 by 1080 gives
    // the least of 60, 62 and 213, so 540 by 960; 1366 by 768 gives 44, so 396 by 704; 3840 by
    // 2160 gives 101, so 909 by 1616.
    const int units = std::min({wanted / 16, usable.h * 92 / 100 / 16, usable.w / 9});
    return glm::max(IVec2(9, 16) * units, kSmallest);
}

SDL_Window* Open(const std::string& title) {
    // The attributes must be set before the window is created, since SDL chooses its pixel format
    // from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    const IVec2 size = StartingSize();
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window) Fail("cannot open a window");
    SDL_SetWindowMinimumSize(window, kSmallest.x, kSmallest.y);
    return window;
}

SDL_DisplayMode ModeOf(SDL_Window* window) {
    // Zeroed, so a display that cannot be asked yields a refresh rate of 0, which is also SDL's
    // value for an unknown one.
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    return mode;
}

}  // namespace

Letterbox Letterbox::In(IVec2 window) {
    // Width is held to 3/4 of the height and height to 21/9 of the width. A 1920 by 1080 window
    // gives 810 by 1080 at (555, 0); a 400 by 1200 one gives 400 by 933 at (0, 133). A window
    // without area still gives a size of 1, never 0.
    const IVec2 size = glm::max(IVec2(std::min(window.x, window.y * 3 / 4), std::min(window.y, window.x * 21 / 9)), 1);
    return {(window - size) / 2, size};
}

Window::Video::Video() {
    // Must come before `SDL_Init`, which reads the hint to pick its driver.
    ChooseDriver();
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const std::string& title)
    : mWindow(Open(title), SDL_DestroyWindow), mContext(SDL_GL_CreateContext(mWindow.get())) {
    // A throw here skips `~Window`, but the members already built still close the window and quit
    // SDL.
    if (!mContext) Fail("the graphics driver has no OpenGL ES 3");
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() {
    // Done in the body, while the window still exists; the members are destroyed after it.
    SDL_GL_DeleteContext(mContext);
}

void Window::SetIcon(const Image& icon) {
    SDL_SetWindowIcon(mWindow.get(), icon.ToSurface().get());
}

void Window::Show() {
    SDL_ShowWindow(mWindow.get());
}

void Window::Swap() {
    SDL_GL_SwapWindow(mWindow.get());
}

IVec2 Window::Pixels() const {
    IVec2 pixels{};
    SDL_GL_GetDrawableSize(mWindow.get(), &pixels.x, &pixels.y);
    return pixels;
}

Letterbox Window::Picture() const {
    return Letterbox::In(Pixels());
}

Vec2 Window::ToPicture(int x, int y) const {
    IVec2 points{1};
    SDL_GetWindowSize(mWindow.get(), &points.x, &points.y);
    // Turns y upwards and aims at the middle of the point. With 800 by 600 points over 1600 by
    // 1200 pixels, the picture starts at (350, 0), and (400, 0) becomes (400.5, 599.5), then (801,
    // 1199), then (451, 1199). Points on the bars fall outside the picture's size or below 0.
    const Vec2 fromBottomLeft = Vec2(x, points.y - 1 - y) + 0.5f;
    return fromBottomLeft * Vec2(Pixels()) / Vec2(points) - Vec2(Picture().origin);
}

IVec2 Window::DisplaySize() const {
    const SDL_DisplayMode mode = ModeOf(mWindow.get());
    return {mode.w, mode.h};
}

int Window::RefreshRate() const {
    return ModeOf(mWindow.get()).refresh_rate;
}

}  // namespace desktop
