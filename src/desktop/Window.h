#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;

namespace desktop {

struct Image;

/// Where the game's portrait picture lies in a window, in pixels from the bottom left.
struct Letterbox {
    /// The largest centred picture whose shape lies between 9:21 and 3:4.
    static Letterbox In(engine::IVec2 window);

    engine::IVec2 origin{};
    engine::IVec2 size{};
};

/// A resizable portrait window that fits the display, with a current OpenGL ES 3 context. It starts hidden.
class Window {
public:
    /// Throws with one line when there is no display or no GL.
    explicit Window(const std::string& title);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    void SetIcon(const Image& icon);
    void Show();
    void Swap();

    Letterbox Picture() const;
    /// From the window system's coordinates to pixels from the bottom left of the picture.
    engine::Vec2 ToPicture(int x, int y) const;
    engine::IVec2 DisplaySize() const;
    /// Frames a second, or 0 when unknown.
    int RefreshRate() const;

private:
    /// Keeps SDL running.
    struct Video {
        Video();
        ~Video();
    };

    engine::IVec2 Pixels() const;

    Video mVideo;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> mWindow;
    void* mContext = nullptr;
};

}  // namespace desktop
