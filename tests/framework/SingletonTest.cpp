/*
 * Checks how long singletons live and when queued callbacks and routines run, by counting calls
 * across frames and restarts of a Sandbox. Small types record their set-up, show and hide calls.
 * Handles turn empty when their object is destroyed, which is how a test sees that it is gone;
 * deferred destruction needs a Frame first.
 */
#include "framework/Behaviours.h"
#include "framework/CoDelegator.h"
#include "framework/Singleton.h"
#include "framework/engine/DebugMgr.h"
#include "support/Sandbox.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using Veltrix::DebugMgr;

namespace Ward {

struct Rota : LogicSingleton<Rota> {
    // Reaches itself through Instance(), so Create must install the new object before it calls
    // Init. When a second Rota replaces the first, the count must land on the second, which then
    // reads 1.
    void Init() override { ++Instance().inits; }
    int inits = 0;
    int shifts = 0;
};

}  // namespace Ward

namespace {

struct Tally : MVSingleton<Tally> {
    int count = 0;
};

struct Bell : MVSingletonComponent<Bell> {
    void InitSingleton() override { ++inits; }
    int inits = 0;
};

struct Lamp : LifeCycleBehaviour {
    void OnShow() override { calls += "show "; }
    void OnHide() override { calls += "hide "; }
    std::string calls;
};

TEST(Singletons, APlainOneLastsExactlyOneRun) {
    Sandbox box;
    Tally::Instance().count = 3;
    EXPECT_EQ(Tally::Instance().count, 3);
    box.Restart();
    EXPECT_EQ(Tally::Instance().count, 0);
}

TEST(Singletons, AManagerExistsOnlyOnceCreatedAndIsReplacedByTheNext) {
    Sandbox box;
    EXPECT_THROW(Ward::Rota::Instance(), std::logic_error);
    EXPECT_THAT(box.log.TakeErrors(), ElementsAre("Ward::Rota has not InitInstance!"));

    const Handle<Ward::Rota> first = &Ward::Rota::Create();
    first->shifts = 2;
    Ward::Rota::Create();
    EXPECT_FALSE(first);
    EXPECT_EQ(Ward::Rota::Instance().shifts, 0);
    EXPECT_EQ(Ward::Rota::Instance().inits, 1);
}

TEST(Singletons, AComponentIsMadeOnDemandAndAgainAfterItsObjectWent) {
    Sandbox box;
    EXPECT_FALSE(Bell::IsEnabled());
    for (int round = 0; round < 2; ++round) {
        Bell& bell = Bell::Instance();
        EXPECT_EQ(&Bell::Instance(), &bell);
        EXPECT_EQ(bell.inits, 1);
        EXPECT_EQ(bell.Object().Name(), "Bell");
        // Destroy has taken effect once the next frame has run, after which Instance makes a new
        // Bell whose count starts from 0.
        bell.Object().Destroy();
        box.Frame();
        EXPECT_FALSE(Bell::IsEnabled());
    }
}

TEST(Singletons, ASecondComponentDestroysItself) {
    Sandbox box;
    Bell& first = SceneObject::Create("Front").Add<Bell>();
    const Handle<SceneObject> second = &SceneObject::Create("Back");
    // Add still returns the surplus component, but InitSingleton is not called on it; its object
    // is gone after the next frame.
    EXPECT_EQ(second->Add<Bell>().inits, 0);
    box.Frame();

    EXPECT_FALSE(second);
    EXPECT_EQ(&Bell::Instance(), &first);
    EXPECT_EQ(first.inits, 1);
    EXPECT_THAT(box.log.TakeErrors(), ElementsAre(HasSubstr("MVSingletonComponent this:"),
                                                  "MVSingletonComponent this.name:Back, Instance:Front",
                                                  "has instance destory typename:Bell, name:Back"));
}

TEST(Behaviours, SetUpRunsOnceAndASecondShowOnlyWarns) {
    Sandbox box;
    Lamp& early = SceneObject::Create("Early").Add<Lamp>();
    Lamp& late = SceneObject::Create("Late").Add<Lamp>();
    // Set-up hides the lamp. Early is set up by hand and then shown, so the frame must not set it
    // up again; late gets its set-up from the frame and stays hidden.
    early.CallInit();
    early.Show();
    early.Show();
    box.Frame();

    EXPECT_EQ(early.calls, "hide show ");
    EXPECT_TRUE(early.Object().IsActive());
    EXPECT_EQ(box.log.Count("LifeCycleBehaviour Early Show Again"), 1);
    EXPECT_EQ(late.calls, "hide ");
    EXPECT_FALSE(late.Object().IsActive());
}

TEST(CoDelegator, BatchesRunInOrderAndSurviveFailuresAndLateComers) {
    for (const auto queue : {CoDelegator::NextTickCall, CoDelegator::WaitForEndCall}) {
        Sandbox box;
        std::string ran;
        queue([&] { ran += "a"; });
        // An action queued from inside a batch belongs to a later one, so the first frame gives ab
        // and c follows.
        queue([&] { queue([&] { ran += "c"; }); });
        // The failure is logged and the action after it still runs.
        queue([] { throw std::runtime_error("slipped"); });
        queue([&] { ran += "b"; });
        EXPECT_EQ(ran, "");
        box.Frame();
        EXPECT_EQ(ran, "ab");
        EXPECT_THAT(box.log.TakeErrors(), ElementsAre(HasSubstr("slipped")));
        box.Wait(0.1s);
        EXPECT_EQ(ran, "abc");
    }
}

TEST(CoDelegator, AnEndOfFrameActionRunsInTheFrameThatQueuedIt) {
    Sandbox box;
    std::string ran;
    CoDelegator::NextTickCall([&] {
        // Queued during the next-tick batch, this one waits for another frame, while the
        // end-of-frame action still runs in this one.
        CoDelegator::NextTickCall([&] { ran += "next "; });
        CoDelegator::WaitForEndCall([&] { ran += "end "; });
    });
    box.Frame();
    EXPECT_EQ(ran, "end ");
}

TEST(CoDelegator, StopsARoutineByItselfAndNoOther) {
    Sandbox box;
    int stopped = 0, running = 0;
    const auto count = [](int* frames) -> Routine {
        for (;; ++*frames) co_await NextFrame();
    };
    Routine routine = count(&stopped);
    // The id is taken first because the routine is moved away on the next line.
    const RoutineId id = routine.Id();
    CoDelegator::RunRoutine(std::move(routine));
    CoDelegator::RunRoutine(count(&running));
    box.Frame();
    CoDelegator::StopRoutine(id);
    box.Frame();
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(running, 2);
}

TEST(DebugMgr, KeepsCommandsInEveryBuildButOverlayLinesOnlyForDevelopers) {
    Sandbox box;
    for (const bool developer : {false, true}) {
        box.developer = developer;
        // The restart comes after the setting so that the new run's DebugMgr sees it.
        box.Restart();
        DebugMgr& menu = DebugMgr::Instance();
        menu.AddDebugMenu("Heal", KeyCode{'h'}, [] {});
        menu.AddDebugMenu("Heal", [] {});
        menu.DebugForever([] { return "second"; });
        // The true puts the line at the front, hence firstsecond.
        menu.DebugForever([] { return "first"; }, true);

        const auto& commands = menu.Commands();
        EXPECT_EQ(commands.front().name, "60FPS");
        EXPECT_EQ(commands.end()[-2].key, KeyCode{'h'});
        EXPECT_EQ(commands.back().key, KeyCode::None);
        std::string overlay;
        for (const auto& line : menu.InfoLines()) overlay += line();
        EXPECT_EQ(overlay, developer ? "firstsecond" : "");
    }
}

}  // namespace
