/*
 * Plays a run in a desktop window: SDL events become input and focus, and the run's frames become
 * pictures, sound and rumble. `Play` opens the window, starts the run for the size of its picture
 * and hands both to a `Host`. The host's loop takes the waiting events, then either runs one paced
 * frame or, without focus, idles. The current `Device` carries facts both ways: sizes and timing
 * go in before a frame, and the loading flag, the wish to stay awake and the target rate are read
 * from it. The run is told to quit whether the loop ends or throws.
 */
#include "desktop/Host.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include <SDL.h>

#include "desktop/FrameTimer.h"
#include "desktop/Image.h"
#include "desktop/Renderer.h"
#include "desktop/Rumble.h"
#include "desktop/Speaker.h"
#include "desktop/Window.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace desktop {

namespace {

using Clock = std::chrono::steady_clock;

/// How often a suspended game looks for events. Waiting inside SDL would poll far faster once a gamepad is open.
constexpr std::chrono::milliseconds kSuspendedPoll{100};
constexpr int kIconPixels = 128;
constexpr int kUnknownRefreshRate = 60;

/// The main loop: it carries events to the run, and the run's frames and wishes to the machine.
class Host : public Tracked {
public:
    Host(Window& window, Runtime& runtime) : mWindow(window), mRuntime(runtime) {
        Device::Current().systemDescription = SDL_GetPlatform();
        Device::Current().haptics.Add(this, &Host::OnHaptic);
    }

    void Run() {
        mWindow.Show();
        // Events are taken before the first frame and again before each test, so a quit ends the
        // loop with no further frame.
        for (TakeEvents(); !mQuit; TakeEvents()) {
            KeepAwake(Device::Current().keepAwake && mRuntime.HasFocus());
            mRuntime.HasFocus() ? RunFrame() : Idle();
        }
    }

private:
    void RunFrame() {
        Device& device = Device::Current();
        // Filled in before the run's frame, and `Draw` reads `screen` back, so layout and drawing
        // agree on one size even if the window changes in between.
        device.screen = mWindow.Picture().size;
        device.display = mWindow.DisplaySize();
        device.frameTiming = mTimer.Latest();

        const Clock::time_point start = Clock::now();
        // With no earlier start, at first or after idling, the step counts as one period. The time
        // spent suspended thus never reaches the run as one huge step.
        const std::chrono::duration<double> elapsed = mLastStart ? start - *mLastStart : FramePeriod();
        mLastStart = start;
        bool drawn = false;
        mRuntime.Frame(elapsed.count(), [&] {
            // Skips drawing only when the last call and this one both find the run loading, so the
            // first loading picture is drawn and then stays. Flags of false, true, true, false
            // give draw, draw, skip, draw.
            if (std::exchange(mWasLoading, device.loading) && device.loading) return;
            mTimer.Begin();
            Draw();
            // Measured from the start of the frame, so the run's own work counts as well as the
            // drawing, but not the swap or the sleep.
            mTimer.End(Clock::now() - start);
            drawn = true;
        });
        mSpeaker.Feed();
        // Without a new drawing the back buffer holds nothing fit to show, so the last picture is
        // left up.
        if (drawn) mWindow.Swap();
        // Loading goes on without a pause. The deadline falls behind meanwhile, and the next paced
        // frame brings it up to the present.
        if (device.loading) return;

        // Counting from the last deadline keeps the rate exact; a late frame is not made up for.
        mDeadline = std::max(mDeadline + FramePeriod(), Clock::now());
        // With a period of 10 ms and a deadline at 100, a frame done at 106 sleeps until 110. One
        // done at 125 moves the deadline to 125 and does not sleep, and the next deadline is 135.
        std::this_thread::sleep_until(mDeadline);
    }

    void Idle() {
        mLastStart.reset();
        // The flag is cleared even when minimised, so an exposure is answered at most once. One
        // noted while frames were running is answered on the first idle pass.
        if (std::exchange(mExposed, false) && !mMinimised) {
            mRuntime.Present([&] { Draw(); });
            mWindow.Swap();
        }
        std::this_thread::sleep_for(kSuspendedPoll);
    }

    /// A window that is resized while the run is suspended shows the picture as it was last laid out.
    void Draw() {
        const Letterbox picture = mWindow.Picture();
        const IVec2 size = Device::Current().screen;
        // Centres the laid-out size in the present picture: 800 by 600 in a picture of 1000 by 800
        // starts 100 in from each side. In a running frame the two sizes are normally equal and
        // the shift is zero.
        mRenderer.Render({0, picture.origin + (picture.size - size) / 2, size});
    }

    Clock::duration FramePeriod() const {
        const int display = mWindow.RefreshRate() > 0 ? mWindow.RefreshRate() : kUnknownRefreshRate;
        const int target = Device::Current().targetFrameRate;
        // A target of zero or less means the display's own rate, and a higher one is capped to it:
        // on a 60 Hz display, 30 gives about 33.3 ms and 144 gives about 16.7 ms.
        return Clock::duration(std::chrono::seconds(1)) / (target > 0 ? std::min(target, display) : display);
    }

    static void KeepAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }
    void OnHaptic(Haptic haptic) { Rumble(haptic); }

    // Empties the queue on each pass. Input that comes without focus is dropped here, not kept for
    // later.
    void TakeEvents() {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) {
                mQuit = true;
            } else if (event.type == SDL_WINDOWEVENT) {
                OnWindowEvent(event.window.event);
            } else if (mRuntime.HasFocus()) {
                OnInput(event);
            }
        }
    }

    void OnWindowEvent(int event) {
        switch (event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED: mFocused = true; break;
            case SDL_WINDOWEVENT_FOCUS_LOST: mFocused = false; break;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: mMinimised = true; break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN: mMinimised = false; break;
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SIZE_CHANGED: mExposed = true; break;
            default: return;
        }
        // Focus and minimising arrive as separate events in no fixed order, so each has its own
        // flag and the run goes on only when both agree.
        mRuntime.SetFocus(mFocused && !mMinimised);
    }

    void OnInput(const SDL_Event& event) {
        Input& input = Input::Current();
        switch (event.type) {
            case SDL_MOUSEMOTION: input.QueueMove(mWindow.ToPicture(event.motion.x, event.motion.y)); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: OnButton(event.button); break;
            case SDL_MOUSEWHEEL: input.QueueWheel(event.wheel.preciseY); break;
            case SDL_KEYDOWN:
                // A held key counts as one press, since its repeats are left out.
                if (!event.key.repeat) input.QueueKey(static_cast<KeyCode>(event.key.keysym.sym));
                break;
            default: break;
        }
    }

    void OnButton(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return;
        const PointerButton button =
            event.button == SDL_BUTTON_LEFT ? PointerButton::Primary : PointerButton::Secondary;
        const Vec2 position = mWindow.ToPicture(event.x, event.y);
        const bool down = event.state == SDL_PRESSED;
        // A press outside the picture is ignored, but a release there goes through, so that a drag
        // ending on the border still lets go.
        if (down && !Device::Current().ScreenRect().Contains(position)) return;
        // The move goes first, so that the button acts where it was pressed and not at the last
        // reported position.
        Input::Current().QueueMove(position);
        Input::Current().QueueButton(down, button);
    }

    Window& mWindow;
    Runtime& mRuntime;
    Renderer mRenderer{gl::IsSoftware() ? Finish::Quick : Finish::Fine};
    FrameTimer mTimer;
    Speaker mSpeaker;
    std::optional<Clock::time_point> mLastStart;
    Clock::time_point mDeadline = Clock::now();
    bool mFocused = true;  ///< Until told otherwise: with no window manager, no notice ever comes.
    bool mMinimised = false;
    bool mExposed = false;
    bool mWasLoading = false;
    bool mQuit = false;
};

}  // namespace

std::optional<Image> WindowIcon(std::string_view icon) {
    const auto sprite = Resources::Load<Sprite>(icon);
    // A blank sprite has had its error logged.
    if (!sprite || !sprite->drawing) return std::nullopt;
    try {
        // The taller side is the icon's, as in the atlas, so that a tall sprite asks for no more rows.
        const float width = kIconPixels * std::min(sprite->size.x / sprite->size.y, 1.0f);
        // A sprite of 50 by 100 gives a width of 64 and so 128 rows; one of 200 by 100 gives 128
        // and 64 rows. The lower bound keeps a very thin sprite from rounding to no width.
        return Image::Rasterise(*sprite, std::max(static_cast<int>(std::lround(width)), 1));
    } catch (const std::runtime_error& failure) {
        // A missing icon does not stop the game. Other kinds of exception, such as
        // `std::bad_alloc`, pass on to `Play`, which quits the run and rethrows.
        Log::Error("{}; the window has no icon", failure.what());
        return std::nullopt;
    }
}

bool Play(const std::string& title, std::string_view icon, const RunStarter& start) {
    Window window(title);
    // Made after the window, whose picture size it needs, and so destroyed before it.
    const std::unique_ptr<Runtime> runtime = start(window.Picture().size);
    try {
        if (const auto image = WindowIcon(icon)) window.SetIcon(*image);
        Host(window, *runtime).Run();
    } catch (...) {
        runtime->Quit();
        throw;
    }
    // Outside the `try`, so that an exception from here does not lead to a second `Quit`.
    runtime->Quit();
    return !Prefs::Current().FlushFailure();
}

}  // namespace desktop
