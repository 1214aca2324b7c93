/*
 * Runs the game in this process, one frame at a time, and plays it by queueing pointer input that
 * the next frame picks up. Game time passes through frames alone, while `mElapsed` also takes in
 * absences and restarts and feeds the wall clock that the run reads. `Start` makes a run, and
 * `Quit` ends it and folds its counts into `mEarlierRuns`, so a restart is a quit, a jump of the
 * clock and a start. What cannot be done is thrown as a `Failure`.
 */
#include "playtest/Driver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Device.h"
#include "engine/input/Input.h"
#include "engine/locale/Localization.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/util/Format.h"
#include "playtest/Aim.h"
#include "playtest/Tips.h"
#include "shell/events/ShellEvents.h"
#include "shell/ui/FlashTxtWindow.h"
#include "shell/ui/HintWindow.h"
#include "shell/ui/WindowMgr.h"
#include "world/model/FactoryDataMgr.h"

namespace playtest {

using namespace engine;

namespace {

/// Nothing in the game gives the hint or the flash text a text, so they borrow one of the game's own, to show how such
/// a text sits. The hint is asked for beyond the right edge, which it must keep clear of. A window that cannot be made
/// is left to be opened as any other, which says so.
bool OpenWithExample(std::string_view windowClass) {
    constexpr float kFlashSeconds = 2;
    if (windowClass == TypeName<HintWindow>()) {
        HintWindow* hint = HintWindow::Find();
        if (!hint) return false;
        hint->ShowHint(Util::Format(Translate("Upgrade all stations to Level {0} first!"), 50), {400, 200});
    } else if (windowClass == TypeName<FlashTxtWindow>()) {
        FlashTxtWindow* flash = FlashTxtWindow::Find();
        if (!flash) return false;
        flash->OpenWindow();
        Veltrix::EventManager::Broadcast(
            LGFlashTxt(Util::Format(Translate("PROFIT X2 For {0} SEC!"), 30), true, kFlashSeconds));
    } else {
        return false;
    }
    return true;
}

}  // namespace

Driver::Driver(Options options) : mOptions(std::move(options)) {
    // The callback holds `this` and reads `mElapsed` at each call, so a later change of it shows
    // at once. It has to be set before `Start`, which hands these options to the run.
    mOptions.run.wallClock = [this] { return mOptions.clock + std::chrono::round<LocalTime::duration>(mElapsed); };
    Start();
}

Driver::~Driver() {
    // A destructor that lets an exception out ends the process, so a failed save must stop here.
    try {
        Quit();
    } catch (const Failure&) {
        // Logged as the run quit.
    }
}

void Driver::Frame() {
    Frame(Duration(1.0 / mOptions.fps));
}

void Driver::Frame(Duration length) {
    // The wall clock moves first, so that what runs within the frame already sees the time at its
    // end.
    mElapsed += length;
    mRuntime->Frame(length.count());
}

void Driver::Wait(Duration time) {
    for (std::int64_t frames = FramesIn(time); frames > 0; --frames) Frame();
}

void Driver::Tap(std::string_view target) {
    Tap(FindTarget(target), target);
}

void Driver::Tap(const SceneObject& object) {
    Tap(&object, object.Path());
}

void Driver::Tap(const SceneObject* object, std::string_view name) {
    if (!object) throw Failure(fmt::format("there is no {}", name));
    const Aim aim = AimAt(*object);
    // An object that is there but cannot be hit fails with the obstacle as its reason, so the tap
    // does not land on something else.
    if (!aim) throw Failure(fmt::format("{} {}", name, aim.Obstacle()));
    Tap(aim.point);
}

void Driver::Tap(Vec2 screen) {
    // Press and release run a frame each, so the game sees the button down in one frame and up in
    // the next.
    Press(screen);
    Release();
}

void Driver::Press(Vec2 screen) {
    Input::Current().QueueMove(screen);
    Input::Current().QueueButton(true);
    Frame();
}

void Driver::Release() {
    Input::Current().QueueButton(false);
    Frame();
}

void Driver::Scroll(Vec2 screen, float notches) {
    Input::Current().QueueMove(screen);
    Input::Current().QueueWheel(notches);
    Frame();
}

void Driver::Resize(IVec2 screen) {
    // No frame is run here; the caller runs one if the game has to take in the new size at once.
    Device::Current().screen = screen;
}

void Driver::Drag(Vec2 from, Vec2 to) {
    constexpr Duration kDragTime{0.3};
    Press(from);
    const std::int64_t frames = FramesIn(kDragTime);
    // Counting from 1 makes the last move land on `to` exactly, before the release. At 60 fps the
    // drag takes 18 moves, the first to 1/18 of the way and the last to 18/18.
    for (std::int64_t frame = 1; frame <= frames; ++frame) {
        Input::Current().QueueMove(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Frame();
    }
    Release();
}

void Driver::Away(Duration time) {
    mRuntime->SetFocus(false);
    // The clock jumps while the focus is lost, so the game finds the time gone when it gets the
    // focus back. No frame is run for it, and a negative time puts the clock back.
    mElapsed += time;
    mRuntime->SetFocus(true);
}

void Driver::Restart(Duration time) {
    std::optional<Failure> unsaved;
    try {
        Quit();
    } catch (const Failure& failure) {
        // Held back until the new run stands, so a caller that catches the failure still has a
        // driver it can go on with.
        unsaved = failure;
    }
    mElapsed += time;
    Start();
    if (unsaved) throw *unsaved;
}

void Driver::Open(std::string_view windowClass) {
    // Compared afterwards, to tell a window that failed with a logged error from one that just did
    // not open.
    const int errors = mRuntime->ErrorCount();
    bool known = true;
    // As a button of the game would: what escapes is logged, and play goes on.
    Guarded(windowClass, [&] {
        // The first of the three that takes the class ends the search, so the general way comes
        // last. If one throws, `known` stays true and the failure is not mistaken for an unknown
        // class.
        known = OpenOnTip(windowClass) || OpenWithExample(windowClass) || WindowMgr::Instance().OpenWindow(windowClass);
    });
    if (!known) throw Failure(fmt::format("there is no {}", windowClass));
    // A window that the game failed to open has said why, now or when it first failed. One that closed itself quietly
    // is the script's mistake.
    if (mRuntime->ErrorCount() == errors && std::ranges::count(Windows(), windowClass) == 0 &&
        !WindowMgr::Instance().CannotOpen(windowClass))
        throw Failure(fmt::format("{} did not open", windowClass));
}

void Driver::Shot(const std::filesystem::path& file) {
    // Made at the first shot of a run, as `Quit` drops it together with the runtime.
    if (!mScreenshot) mScreenshot = std::make_unique<desktop::Screenshot>();
    mLastShot = mScreenshot->Save(file);
}

bool Driver::IsPlayable() const {
    return K417Hospital::FactoryDataMgr::HasInstance();
}

bool Driver::HasModule(app::Module module) const {
    return std::ranges::count(mOptions.run.modules, module) > 0;
}

Appearance Driver::Show(std::string_view target) const {
    const SceneObject* object = FindTarget(target);
    if (!object) return {};

    Appearance look{.active = object->IsActive()};
    const auto* button = object->Get<Pressable>();
    if (button) look.interactable = button->Interactable();
    // The text of a button is on a label below it, while any other target must hold the label
    // itself. What does not apply stays empty, which differs from an empty text or a fill of 0.
    if (const auto* label = button ? object->GetInChildren<Label>() : object->Get<Label>()) look.text = label->Text();
    if (const auto* image = object->Get<Image>(); image && image->IsFilled()) look.fill = image->FillAmount();
    return look;
}

std::optional<PrefValue> Driver::Pref(std::string_view key) const {
    const PrefValue* value = Prefs::Current().Find(key);
    return value ? std::optional(*value) : std::nullopt;
}

std::vector<std::string> Driver::Windows() const {
    return WindowMgr::Instance().OpenWinNames();
}

Stats Driver::Statistics() const {
    // Needs a running game, since the error count is asked of the runtime. Objects are those of
    // the present scene and are not summed.
    return {
        .frames = mEarlierRuns.frames + Time::FrameCount(),
        .gameSeconds = mEarlierRuns.gameSeconds + Time::Now(),
        .objects = Scene::Current().ObjectCount(),
        .errors = mEarlierRuns.errors + mRuntime->ErrorCount(),
        .lastShot = mLastShot,
    };
}

void Driver::Start() {
    mRuntime = app::StartRun(mOptions.run);
    // The simulated machine is a fast one, so that the governor keeps the best quality.
    Device::Current().frameTiming = FrameTiming{.gpu = 4, .cpu = 2};
}

void Driver::Quit() {
    // Makes a second call harmless, such as the destructor's after an explicit quit.
    if (!mRuntime) return;
    mRuntime->Quit();
    const std::optional<std::string> unsaved = Prefs::Current().FlushFailure();
    // Has to come before the runtime is reset, which it reads. The result already holds the
    // earlier runs, so it is assigned and not added: 100 earlier frames and 50 new ones give 150.
    mEarlierRuns = Statistics();
    mScreenshot.reset();
    mRuntime.reset();
    // Thrown last, when the run is already gone, so `Restart` can start the next one regardless.
    if (unsaved) throw Failure(fmt::format("the game could not be saved as it quit: {}", *unsaved));
}

std::int64_t Driver::FramesIn(Duration time) const {
    constexpr double kRoundingSlack = 1e-6;
    // Rounds up, so that a wait is not cut short: 0.01 s at 60 fps is 0.6 and gives one frame. The
    // slack keeps rounding errors from adding a frame: at 100 fps, 0.07 s comes out a hair above 7
    // and would otherwise give 8.
    return static_cast<std::int64_t>(std::ceil(time.count() * mOptions.fps - kRoundingSlack));
}

}  // namespace playtest
