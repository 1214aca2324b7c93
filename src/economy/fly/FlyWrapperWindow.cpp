/*
 * Flies a tappable reward across the screen. The show event enters the flyer and picks a kind on
 * offer; the entry move ends by starting Roam, until LogicUpdate sees the time run out and calls
 * Leave. Both Leave and a tap end in Hide, and a tap also opens the reward window. Enter, Leave
 * and Hide each stop moveTW and coDelay first, so that no earlier stage goes on moving the flyer.
 */
#include "economy/fly/FlyWrapperWindow.h"

#include <array>

#include "economy/fly/FlyMgr.h"
#include "economy/fly/FlyRewardWindow.h"
#include "engine/anim/Trail.h"
#include "engine/core/Time.h"
#include "engine/render/Model.h"
#include "engine/ui/Canvas.h"
#include "framework/util/Random.h"
#include "shell/events/EconomyEvents.h"
#include "shell/ui/UIRootTwoD.h"

using namespace engine;
using namespace MVArt;

namespace {

// Seconds.
constexpr float kEntryAndExitTime = 2;
constexpr float ANIM_TIME = 4;
constexpr float WAIT_TIME = 3;
constexpr float REWARD_DISAPPEAR_TIME = 30;

constexpr Vec3 kOffScreen{4, 0, 0};
constexpr std::array kRoamingPoints{Vec3(2, 3, 0), Vec3(0), Vec3(2, -3, 0)};

Vec3 Origin() {
    return UIRootTwoD::Instance().normalCanvas->Object().Position() + kForward * 10.0f;
}

/// World points that flutter along a little beyond the starting height, and then swoop to the end.
std::vector<Vec3> FlutteringPath(Vec3 start, Vec3 end) {
    // From (2, 3) to (-2, -3) the height is 3.6 and the step -0.8: x runs 2, 1.2, 0.4, -0.4, and
    // the fifth point, at -1.2, is replaced by the end.
    constexpr int kPoints = 5;
    const float height = 1.2f * start.y;
    std::vector<Vec3> points{{start.x, height, start.z}};
    for (int i = 1; i < kPoints; ++i) {
        const float bob = Random::Game().Range(0.05f, 0.15f);
        points.emplace_back(points.back().x + (end.x - start.x) / kPoints, height + (i % 2 == 1 ? bob : -bob), 0);
    }
    points.back() = end;
    // Until here the points are relative to the origin, as are both arguments.
    for (Vec3& point : points) point += Origin();
    return points;
}

}  // namespace

void FlyWrapperArtWin::Describe(Fields<FlyWrapperArtWin>& fields) {
    fields.Required("mFlyRewardTrans", &FlyWrapperArtWin::mFlyRewardTrans);
    fields.Required("btnReward", &FlyWrapperArtWin::btnReward);
    fields.Required("rewardModelContainer", &FlyWrapperArtWin::rewardModelContainer);
    fields.Required("trailRenderer", &FlyWrapperArtWin::trailRenderer);
    fields.Required("meshRenderers", &FlyWrapperArtWin::meshRenderers);
}

void FlyWrapperWindow::OnPreOpen() {
    Hide();
}

void FlyWrapperWindow::InitMsg() {
    OnClick(mFlyWrapperArtWin->btnReward, &FlyWrapperWindow::OnRewardClick);
    Listen<LGEventShowFlyReward>(&FlyWrapperWindow::OnShowFlyReward);
}

void FlyWrapperWindow::LogicUpdate() {
    // The 30 seconds include the entry. Leave sets isRecycle, so this fires once a flight.
    if (!isRecycle && Time::Now() - startTime >= REWARD_DISAPPEAR_TIME) Leave();
}

void FlyWrapperWindow::OnShowFlyReward() {
    Log::Info("OnShowFlyReward");
    const std::vector<FlyRewardType> kinds = FlyMgr::Instance().KindsOnOffer();
    if (kinds.empty()) return Hide();

    Enter();
    curRewardType = Util::RandomPick(kinds);
    for (const auto& model : mFlyWrapperArtWin->rewardModelContainer->Children()) {
        // The match is by name: a child whose name differs from the enumerator stays hidden.
        model->SetActive(model->Name() == EnumName(curRewardType));
    }
}

void FlyWrapperWindow::OnRewardClick() {
    Hide();
    if (auto* window = FlyRewardWindow::Find()) window->OpenWindow(curRewardType);
}

void FlyWrapperWindow::Enter() {
    StopAnimations();
    isRecycle = false;
    startTime = Time::Now();
    // Entry is from the right; Roam flips the side before its first leg, which therefore goes
    // left.
    dir = 1;
    Flyer().SetPosition(Origin() + kOffScreen);
    SetVisible(true);
    PickRoamingPoint();
    moveTW = Tween::Move(Flyer(), Origin() + repePos, kEntryAndExitTime).SetEase(Ease::InOutQuad);
    moveTW.OnComplete(this, [this] { coDelay = StartRoutine(Roam()); });
}

Routine FlyWrapperWindow::Roam() {
    while (true) {
        PickRoamingPoint();
        dir = -dir;
        FlyTo(repePos, ANIM_TIME);
        // Each turn lasts 4 + 3 seconds, so legs start about 2, 9, 16 and 23 seconds after entry.
        co_await Seconds(ANIM_TIME + WAIT_TIME);
    }
}

void FlyWrapperWindow::Leave() {
    isRecycle = true;
    StopAnimations();
    // The exit is mirrored too: with dir at -1 the flyer leaves at x = -4. It can still be tapped
    // on the way.
    FlyTo(kOffScreen, kEntryAndExitTime);
    moveTW.OnComplete(this, &FlyWrapperWindow::Hide);
}

void FlyWrapperWindow::Hide() {
    // Cleared only here, so the flag stays as it was during the two seconds of leaving.
    FlyMgr::Instance().IsShowFly = false;
    isRecycle = true;
    StopAnimations();
    SetVisible(false);
    Flyer().SetPosition(Origin() + kOffScreen);
}

void FlyWrapperWindow::PickRoamingPoint() {
    // Compares places before mirroring. The loop ends because the roaming points differ from one
    // another.
    const Vec3 last = repePos;
    while (repePos == last) repePos = Util::RandomPick(kRoamingPoints);
}

/// `place` is given for the right side, and mirrored on the way to the left.
void FlyWrapperWindow::FlyTo(Vec3 place, float seconds) {
    place.x *= dir;
    moveTW = Tween::Path(Flyer(), FlutteringPath(Flyer().Position() - Origin(), place), seconds);
    moveTW.SetEase(Ease::InOutQuad);
}

void FlyWrapperWindow::StopAnimations() {
    moveTW.Kill();
    coDelay.Stop();
}

void FlyWrapperWindow::SetVisible(bool visible) const {
    const FlyWrapperArtWin& art = *mFlyWrapperArtWin;
    art.btnReward->Object().SetActive(visible);
    art.trailRenderer->SetEnabled(visible);
    for (const Handle<Model>& model : art.meshRenderers) model->SetEnabled(visible);
}
