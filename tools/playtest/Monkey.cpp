/*
 * Makes weighted random moves through the driver until the given game time is over. `Move` draws
 * which one, and most moves then ask `Spot` where to act. Every draw comes from `mRandom`, so
 * adding, dropping or reordering one changes all that follows for a given seed.
 */
#include "playtest/Monkey.h"

#include "engine/core/Device.h"
#include "playtest/Aim.h"

namespace playtest {
namespace {

using namespace engine;

// The share of spots taken from things that can be tapped; the others fall anywhere.
constexpr float kAimedShare = 0.85f;

/// No button opens these.
constexpr std::pair<app::Module, std::string_view> kModuleWindows[] = {
    {app::Module::Missions, "MissionV2Window"},
    {app::Module::Research, "UpgradeV2Window"},
    {app::Module::Achievements, "AchievementV2Window"},
};

constexpr IVec2 kScreens[] = {{540, 960}, {360, 840}, {768, 1024}, {1080, 2340}, {405, 720}, {90, 160}};

// `items` must not be empty. The upper end of the range is exclusive, so each index drawn is
// valid.
template <class Items>
const auto& OneOf(const Items& items, Random& random) {
    return items[random.Range(0, static_cast<int>(std::size(items)))];
}

}  // namespace

void Monkey::PlayFor(Driver& driver, Duration time, std::uint64_t seed) {
    const IVec2 screen = Device::Current().screen;
    Monkey monkey(driver, seed);
    // The time is checked between moves only, so the last one may run past the end, a `Linger` by
    // up to ten seconds.
    for (const double end = Time::Now() + time.count(); Time::Now() < end;) monkey.Move();
    driver.Resize(screen);
    driver.Frame();
}

void Monkey::Move() {
    // The shares must add up to 100, or some draws would make no move or some moves would never be
    // drawn. A draw of 65 leaves 3 after `Tap`, falls below 0 at `Hammer` and picks that.
    constexpr std::pair<int, void (Monkey::*)()> kPercentages[] = {
        {62, &Monkey::Tap},  {8, &Monkey::Hammer},           {3, &Monkey::Hold},
        {9, &Monkey::Drag},  {3, &Monkey::Scroll},           {4, &Monkey::Linger},
        {2, &Monkey::Leave}, {2, &Monkey::Resize},           {1, &Monkey::LeaveWhilePressing},
        {4, &Monkey::Stall}, {2, &Monkey::OpenModuleWindow},
    };
    int draw = mRandom.Range(0, 100);
    for (const auto& [percentage, move] : kPercentages) {
        draw -= percentage;
        if (draw < 0) return (this->*move)();
    }
}

/// Half the time the next move follows at once, while windows are still opening and closing.
void Monkey::Tap() {
    mDriver.Tap(Spot());
    if (mRandom.Value() < 0.5f) mDriver.Wait(UpTo(0.6f));
}

void Monkey::Hammer() {
    const Vec2 spot = Spot();
    for (int taps = mRandom.Range(2, 12); taps > 0; --taps) mDriver.Tap(spot);
}

void Monkey::Hold() {
    mDriver.Press(Spot());
    mDriver.Wait(UpTo(3));
    mDriver.Release();
}

void Monkey::Drag() {
    // Drawn in a statement of its own, because C++ leaves open which argument is evaluated first,
    // and the same seed could then give another drag. `Scroll` does likewise.
    const Vec2 from = Spot();
    mDriver.Drag(from, AnySpot());
}

void Monkey::Scroll() {
    const Vec2 spot = Spot();
    mDriver.Scroll(spot, mRandom.Range(-10.f, 10.f));
}

void Monkey::Linger() {
    mDriver.Wait(UpTo(10));
}

/// From a second to some days, and now and then the clock has been put back.
void Monkey::Leave() {
    // Doubles from 1 s up to 2^18 s, about three days, so short and long absences are equally
    // likely.
    const Duration absence(1 << mRandom.Range(0, 19));
    mDriver.Away(mRandom.Value() < 0.1f ? -absence : absence);
}

void Monkey::LeaveWhilePressing() {
    mDriver.Press(Spot());
    // The focus goes while the button is down, and the release comes only after the return.
    Leave();
    mDriver.Release();
}

void Monkey::Resize() {
    mDriver.Resize(OneOf(kScreens, mRandom));
}

void Monkey::Stall() {
    // One to five single frames of up to two seconds each, where `Wait` would cut the time into
    // frames of normal length.
    for (int frames = mRandom.Range(1, 6); frames > 0; --frames) mDriver.Frame(UpTo(2));
}

void Monkey::OpenModuleWindow() {
    const auto& [module, window] = OneOf(kModuleWindows, mRandom);
    if (mDriver.HasModule(module) && mDriver.IsPlayable()) mDriver.Open(window);
}

Vec2 Monkey::Spot() {
    if (mRandom.Value() > kAimedShare) return AnySpot();
    const std::vector<Vec2> spots = TapSpots();
    return spots.empty() ? AnySpot() : OneOf(spots, mRandom);
}

/// Reaches a little beyond the picture, as a mouse can.
Vec2 Monkey::AnySpot() {
    // Braces evaluate from left to right, so x is drawn before y. On a screen 1080 wide, x runs
    // from -54 to 1134.
    const Vec2 share{mRandom.Range(-0.05f, 1.05f), mRandom.Range(-0.05f, 1.05f)};
    return share * Vec2(Device::Current().screen);
}

Duration Monkey::UpTo(float seconds) {
    return Duration(mRandom.Range(0.f, seconds));
}

}  // namespace playtest
