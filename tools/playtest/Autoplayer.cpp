/*
 * Plays the game by taps and drags, one decision a step, until a time is up or a condition holds.
 * Step reads the world's model to choose a goal, finds the view that belongs to it and taps it
 * through the driver. It does not wait for proof that a tap worked: the next step reads the model
 * afresh and tries again if need be. OnCoinChange hears of spent coins, and from those moments
 * come both the longest wait reported and the point at which PlayUntil gives up.
 */
#include "playtest/Autoplayer.h"

#include <algorithm>
#include <limits>

#include "economy/buttons/FreeBtn.h"
#include "engine/core/Device.h"
#include "playtest/Aim.h"
#include "world/model/FactoryDataMgr.h"
#include "world/ui/UpgradeValsWindow.h"
#include "world/view/BlockPanels.h"
#include "world/view/Factory.h"
#include "world/view/GameViewMgr.h"
#include "world/view/Producer.h"
#include "world/view/ProducerBlock.h"

namespace playtest {
namespace {

using namespace engine;
using namespace K417Hospital;

/// The pause after every step: long enough for a window to open and a button to notice the coins.
constexpr Duration kBeat{0.25};
constexpr double kPatienceSecs = 3600;

constexpr std::string_view kUpgradeWindow = "UpgradeValsWindow";
constexpr std::string_view kMoveOnWindow = "EnterNewFactoryWindow";

/// The holders' fields that get rid of a pop-up, those that decline first.
constexpr std::string_view kCloseFields[] = {"btnClose", "mBtnClose", "btnNo",   "btnOK",
                                             "mBtnOk",   "mBtnClaim", "btnEnter"};

// As it begins, it stands for nothing on sale. Its department is null then too, so affordable must
// be tested before a null is read as an upgrade.
struct Purchase {
    double cost = std::numeric_limits<double>::infinity();
    bool affordable = false;
    const ProducerBlockInfo* department = nullptr;  ///< Null for an upgrade.
};

Purchase CheapestPurchase(const FactoryInfo& world) {
    Purchase cheapest;
    const auto consider = [&](double cost, const CheckResult& check, const ProducerBlockInfo* department) {
        // An item that lacks nothing but coins stays in the running, and any other refusal drops
        // it. At equal cost the one considered first wins, so a department comes before the
        // upgrade.
        const bool onSale = check.mSuccess || check.mCheckStatus == CheckStatus::Fail_CoinNotEnough;
        if (onSale && cost < cheapest.cost) cheapest = {cost, check.mSuccess, department};
    };
    for (const auto& [type, block] : world.mProducerBlocks()) {
        if (!world.IsBlockShow(type)) continue;
        consider(block->UnlockCost(), block->CanUnlock(), block.get());
        consider(block->UpMainLVCost(), block->CanUpMainLV(), block.get());
    }
    if (const MainTaskInfo* task = MainTaskMgr::Instance().FirstTaskOfFacID(world.mRefFactoryID())) {
        consider(task->mRefTaskItem().Cost, task->CanUp(), nullptr);
    }
    return cheapest;
}

const ProducerInfo* ClosedStation(const FactoryInfo& world) {
    const auto station = std::ranges::find(world.mProducers(), false, &ProducerInfo::mIsUnlocked);
    return station == world.mProducers().end() ? nullptr : station->get();
}

const Factory& WorldView() {
    const Handle<Factory>& view = GameViewMgr::Instance().mCurFacView;
    if (!view) throw Failure("there is no world to play in");
    return *view;
}

const SceneObject* CloseButtonOf(const SceneObject& window) {
    // The names form the outer loop, so their order decides: a window with btnOK declared before
    // btnClose still gives btnClose. A field that holds no button is passed over.
    for (const std::string_view name : kCloseFields) {
        for (const auto& component : window.Components()) {
            for (const Field& field : component->FieldList()) {
                if (field.name != name) continue;
                if (auto* button = dynamic_cast<Button*>(field.type->inspect(field.value).target))
                    return &button->Object();
            }
        }
    }
    return nullptr;
}

/// A button learns of new coins a moment late, and until then a press would ask for an ad.
bool TakesCoins(const MVArt::FreeBtnArtView& button) {
    return button.btnMain->Interactable() && !(button.goADInfo && button.goADInfo->ActiveSelf());
}

/// A drag begins with a press, which must not open anything.
std::optional<Vec2> BareGroundNear(Vec2 wanted, Vec2 screen) {
    constexpr int kSteps = 10;
    std::optional<Vec2> best;
    for (int row = 1; row < kSteps; ++row) {
        for (int column = 1; column < kSteps; ++column) {
            const Vec2 point = screen * Vec2(column, row) / static_cast<float>(kSteps);
            // The distance is compared first, so that rays are cast only for points nearer than
            // the best so far. The grid is 9 by 9 and leaves a tenth of the screen free at each
            // edge.
            if ((!best || glm::distance(point, wanted) < glm::distance(*best, wanted)) && IsBareGround(point))
                best = point;
        }
    }
    return best;
}

}  // namespace

Autoplayer::Autoplayer(Driver& driver) : mDriver(driver), mStart(Time::Now()) {
    constexpr int kStartUpFrames = 100;
    for (int frame = 0; frame < kStartUpFrames && !driver.IsPlayable(); ++frame) driver.Frame();
    if (!driver.IsPlayable()) throw Failure("the game has not started");
    Veltrix::EventManager::AddListener<LGCoinChange>(this, &Autoplayer::OnCoinChange);
    ClosePopups();
}

AutoplayReport Autoplayer::PlayFor(Driver& driver, Duration time) {
    // The clock starts before the start-up frames, so they count towards the time. The last step
    // is played to its end and may run past it.
    Autoplayer player(driver);
    while (Time::Now() - player.mStart < time.count()) player.Step();
    return player.Finish();
}

AutoplayReport Autoplayer::PlayToNextWorld(Driver& driver) {
    Autoplayer player(driver);
    const FactoryDataMgr& worlds = FactoryDataMgr::Instance();
    const int firstWorld = worlds.mCurFacID();
    return player.PlayUntil([&] { return worlds.mCurFacID() != firstWorld; });
}

AutoplayReport Autoplayer::PlayUntilBuilt(Driver& driver) {
    return Autoplayer(driver).PlayUntil([] { return FactoryDataMgr::Instance().CanEnterNextWorld().mSuccess; });
}

AutoplayReport Autoplayer::PlayUntil(const std::function<bool()>& done) {
    while (!done()) {
        // Before the first purchase the hour counts from the start. The obstacle is either empty
        // or begins with a colon, so it can follow the message directly.
        if (Time::Now() - mLastPurchase.value_or(mStart) > kPatienceSecs) {
            throw Failure(fmt::format("nothing could be bought for an hour{}", mObstacle));
        }
        Step();
    }
    return Finish();
}

AutoplayReport Autoplayer::Finish() {
    ClosePopups();
    return {FactoryDataMgr::Instance().mCurFacID(), Time::Now() - mStart, mLongestWait};
}

void Autoplayer::OnCoinChange(const LGCoinChange& change) {
    if (change.mChangeVal >= 0) return;
    // Only gaps between two purchases count: coins spent at 10, 25 and 100 seconds give 75. The
    // waits before the first and after the last are left out.
    if (mLastPurchase) mLongestWait = std::max(mLongestWait, Time::Now() - *mLastPurchase);
    mLastPurchase = Time::Now();
    mObstacle.clear();
}

void Autoplayer::Step() {
    const FactoryDataMgr& worlds = FactoryDataMgr::Instance();
    const ProducerInfo* station = ClosedStation(worlds.CurFactoryInfo());
    const Purchase purchase = CheapestPurchase(worlds.CurFactoryInfo());
    if (worlds.CanEnterNextWorld().mSuccess) {
        if (!ClosePopup(kMoveOnWindow)) MoveOn();
    } else if (!station && purchase.affordable && !purchase.department) {
        if (!ClosePopup(kUpgradeWindow)) BuyUpgrade();
    } else if (!ClosePopup()) {
        if (station) {
            OpenStation(*station);
        } else if (purchase.affordable) {
            // The department is not null here: with no closed station, an affordable purchase
            // without one was taken by the branch above.
            BuyInDepartment(*purchase.department);
        }
    }
    mDriver.Wait(kBeat);
}

void Autoplayer::ClosePopups() {
    // Forty beats are ten seconds of waiting. While the AdCard is there, nothing is tapped, and
    // running out of tries is not an error.
    constexpr int kTries = 40;
    for (int i = 0; i < kTries && (FindTarget("AdCard") || ClosePopup()); ++i) mDriver.Wait(kBeat);
}

// True means that the step is used up: a pop-up was tapped, or one still blocks and the wanted
// window is not open. False lets the caller act: nothing blocks, or no other blocking window could
// be tapped shut and the wanted one is open.
bool Autoplayer::ClosePopup(std::string_view wanted) {
    const WindowMgr& windows = WindowMgr::Instance();
    if (!windows.IsBlockCtrl()) return false;
    for (auto name = windows.OpenWinNames().rbegin(); name != windows.OpenWinNames().rend(); ++name) {
        const SceneObject* window = FindTarget(*name);
        if (*name == wanted || !window || !window->Require<BaseWindow>().windowInfo().mBlockCtrl) continue;
        if (TryTap(CloseButtonOf(*window))) return true;
    }
    return std::ranges::count(windows.OpenWinNames(), wanted) == 0;
}

void Autoplayer::OpenStation(const ProducerInfo& station) {
    for (const Producer* view : WorldView().Object().GetAllInChildren<Producer>()) {
        // Stations are matched by address, so the argument must be the model's own object and not
        // a copy.
        if (&view->mProducerInfo() == &station) return TapOrPanTo(view->Object());
    }
}

void Autoplayer::BuyInDepartment(const ProducerBlockInfo& department) {
    const ProducerBlock* view = WorldView().BlockOfType(department.mProducerType());
    if (!view) throw Failure(fmt::format("the world does not show department {}", department.mProducerType()));

    const MVArt::FreeBtnArtView& levelUp = *view->mZumBlockUnlockArtView->mFreeUpgrade;
    const Button& button = department.mIsUnlocked() ? *levelUp.btnMain : *view->mZumBlockLockArtView->mUnlockedBtn;
    // While the button is hidden, the department itself is tapped, and a later step presses the
    // button once it shows. TakesCoins looks at the level-up button, so it is not asked of a
    // locked department.
    if (!button.Object().IsActive()) {
        TapOrPanTo(view->Object());
    } else if (!department.mIsUnlocked() || TakesCoins(levelUp)) {
        TapOrPanTo(button.Object());
    }
}

void Autoplayer::BuyUpgrade() {
    const SceneObject* window = FindTarget(kUpgradeWindow);
    // Buying takes at least two steps: this one opens the window, and a later one finds it open
    // and presses the button with the greatest y.
    if (!window) {
        TryTap(FindTarget("ZumMainArtWin.btnUpgrade"));
        return;
    }
    const auto buttons = window->GetAllInChildren<MVArt::FreeBtnArtView>();
    const auto top =
        std::ranges::max_element(buttons, {}, [](const auto* button) { return button->Object().Position().y; });
    if (top != buttons.end() && TakesCoins(**top)) TryTap(&(*top)->Object());
}

void Autoplayer::MoveOn() {
    const SceneObject* enter = FindTarget("ZumEnterNewFactoryArtWin.btnEnter");
    TryTap(enter ? enter : FindTarget("ZumMainArtWin.btnNext"));
}

bool Autoplayer::TryTap(const SceneObject* object) {
    // A missing object leaves the last obstacle as it was, so the message of PlayUntil can still
    // name it.
    if (!object) return false;
    const Aim aim = AimAt(*object);
    if (aim) {
        mDriver.Tap(aim.point);
    } else {
        mObstacle = fmt::format(": {} {}", object->Path(), aim.Obstacle());
    }
    return static_cast<bool>(aim);
}

/// The press that starts the pan also closes any panel that is in the way.
void Autoplayer::TapOrPanTo(const SceneObject& object) {
    if (TryTap(&object)) return;
    const Vec2 screen(Device::Current().screen);
    const Vec2 middle = screen / 2.f;
    // A point off screen is clamped, so a distant object takes several pans. On a screen 1000
    // wide, an object at 1400 counts as 1000: the shift is -500, and the drag would best run from
    // 750 to 250, evenly about the middle.
    const Vec2 shift = middle - glm::clamp(AimAt(object).point, Vec2(0), screen);
    if (const auto from = BareGroundNear(middle - shift / 2.f, screen)) {
        // The bare spot may lie away from the wanted start, so the end is clamped too, which
        // shortens the pan. With no bare ground there is no drag, and the next step tries again.
        mDriver.Drag(*from, glm::clamp(*from + shift, Vec2(0), screen - 1.f));
    }
}

}  // namespace playtest
