/*
 * Follows windows from their templates through opening, ticking and closing, and checks what is
 * logged and shown when one of them cannot be made. Small probe windows write each step they go
 * through into a script shared for the run, and a test can hang a hook on a step to make it throw
 * or to open and close other windows from inside. Later tests damage templates of the real game
 * and check that it goes on and tells the player. The last ones time presses on a button by
 * counting frames of fixed length.
 */
#include "engine/input/Input.h"
#include "engine/ui/AlphaGroup.h"
#include "shell/Components.h"
#include "shell/events/ShellEvents.h"
#include "shell/ui/BaseWindow.h"
#include "shell/ui/MVButton.h"
#include "support/Files.h"
#include "support/Game.h"
#include "support/Paths.h"
#include "support/Sandbox.h"

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using Veltrix::EventManager;

namespace {

// One object for the run, reached through RunLocal by the probes and the fixture alike, so a
// window needs no pointer to its test.
struct Script {
    std::vector<std::string> steps;
    // Keyed by the text that is noted, such as "A.InitMsg".
    std::map<std::string, std::function<void()>> hooks;
};

/// Notes each of its steps as "<class>.<step>", and runs the test's hook of that name.
template <class T>
class Probe : public BaseWindowWrapper<T> {
    void InitCtrl() override { Note("InitCtrl"); }
    void OnPreOpen() override { Note("OnPreOpen"); }
    void OnOpen() override { Note("OnOpen"); }
    void ClearMsg() override { Note("ClearMsg"); }
    void OnPreClose() override { Note("OnPreClose"); }
    void LogicUpdate() override { Note("LogicUpdate"); }

    void InitMsg() override {
        Note("InitMsg");
        // Registered anew at each opening. A "Heard" after closing would mean that the listener
        // outlived the window's open time.
        this->template Listen<LGInterShown>([this] { Note("Heard"); });
    }

    void OnClose() override {
        Note("OnClose");
        // The base still has closing work of its own to do, so this step passes the call on.
        BaseWindow::OnClose();
    }

    void Note(std::string_view step) const {
        Script& script = RunLocal<Script>();
        script.steps.push_back(fmt::format("{}.{}", TypeName<T>(), step));
        // The step is noted before its hook runs, so it stays in the list even when the hook
        // throws. The hook is copied out of the map first, since it may open windows whose own
        // steps add entries here. Looking up a step without a hook leaves an empty function, which
        // is not called.
        if (const auto hook = script.hooks[script.steps.back()]) hook();
    }
};

class A : public Probe<A> {};
class B : public Probe<B> {};
class C : public Probe<C> {};

struct DArtWin : Component {};

/// A window with a holder of its own.
class D : public Probe<D> {
public:
    // Own binds the field to the component on the window's own object, so a template does not name
    // it.
    static void Describe(Fields<D>& fields) { fields.Own("mArt", &D::mArt); }

    Handle<DArtWin> mArt;
};

struct Windows : testing::Test, Tracked {
    Windows() {
        // The types have to be known before the scene below is built, since its text names them.
        RegisterShellComponents(*sandbox.components);
        sandbox.components->Add<A, B, C, D, DArtWin>();
        sandbox.Build(R"(
layer: 3
UIRootTwoD: {UICamera: Eye, normalCanvas: Low, modalCanvas: High, coinCanvas: High, modelUpCoinCanvas: High,
             tipCanvas: High, systemCanvas: High}
children:
  - {name: Eye, Camera: {layers: [3]}}
  - {name: Low, Canvas: {camera: Eye}}
  - {name: High, Canvas: {camera: Eye, order: 1}})");
    }

    // Doubled braces stand for single ones, so Define("A", "group: 2") writes {A: {}, WindowInfo:
    // {group: 2}} to ui/Win_A.yaml, the shared place where a window is looked for last.
    void Define(std::string_view window, std::string_view info = "") {
        sandbox.content.Write(fmt::format("ui/Win_{}.yaml", window),
                              fmt::format("{{{}: {{}}, WindowInfo: {{{}}}}}", window, info));
    }

    // Empties the list as it hands it over, so each check sees only the steps since the one
    // before.
    std::vector<std::string> TakeSteps() { return std::exchange(script.steps, {}); }

    Sandbox sandbox;
    Script& script = RunLocal<Script>();
    WindowMgr& windows = WindowMgr::Instance();
};

TEST_F(Windows, StepsRunInOrderAndListenersLastOnlyWhileOpen) {
    Define("A");
    EventManager::AddListener<LGEventOpenWindow>(this, [&](const auto& e) { script.steps.push_back("+" + e.mName); });
    EventManager::AddListener<LGEventCloseWindow>(this, [&](const auto& e) { script.steps.push_back("-" + e.mName); });

    A::Instance().OpenWindow();
    A::Instance().OpenWindow();
    // The second call to open added nothing, and the event that tells of the opening comes after
    // the window's own OnOpen.
    EXPECT_THAT(TakeSteps(), ElementsAre("A.InitCtrl", "A.OnPreOpen", "A.InitMsg", "A.OnOpen", "+A"));

    A::Instance().CloseWindow();
    A::Instance().CloseWindow();
    EventManager::Broadcast(LGInterShown());
    windows.LogicUpdate();
    // Neither the broadcast nor the update reached the closed window, and closing it twice ran the
    // steps once.
    EXPECT_THAT(TakeSteps(), ElementsAre("A.ClearMsg", "A.OnPreClose", "A.OnClose", "-A"));
    EXPECT_FALSE(A::Instance().Object().IsActive());

    A::Instance().OpenWindow();
    EventManager::Broadcast(LGInterShown());
    // InitCtrl is missing here because closing only switches the object off: the same window is
    // used again and set up just once.
    EXPECT_THAT(TakeSteps(), ElementsAre("A.OnPreOpen", "A.InitMsg", "A.OnOpen", "+A", "A.Heard"));
}

TEST_F(Windows, AGroupHasOneOpenWindowAndTheNewestLiesOnTop) {
    Define("A", "group: 2");
    Define("B", "group: 2");
    Define("C");
    for (const char* name : {"A", "C", "B", "C"}) EXPECT_TRUE(windows.OpenWindow(name));
    // B pushed out A, which shares its group, while C has no group given and stays. Opening C
    // again does not move it in this list.
    EXPECT_THAT(windows.OpenWinNames(), ElementsAre("C", "B"));

    windows.OpenWindow<A>();
    EXPECT_THAT(windows.OpenWinNames(), ElementsAre("C", "A"));
    // The index starts at 0, so 2 is the last of the three windows on the canvas. A was made first
    // and had to be moved there.
    EXPECT_EQ(A::Instance().Object().SiblingIndex(), 2);
    // A name that leads to no window gives false and does not throw.
    EXPECT_FALSE(windows.OpenWindow("Nothing"));
    EXPECT_FALSE(windows.OpenWindow("Button"));
}

TEST_F(Windows, TemplatesAreSoughtAmongTheRegisteredThenInTheProjectThenInTheSharedFolder) {
    for (const char* name : {"A", "B", "C"}) Define(name);
    sandbox.content.Write("Own/Win_A.yaml", "A: {}");
    sandbox.content.Write("Own/Win_B.yaml", "WindowInfo: {windowType: Modal}");
    sandbox.content.Write("Other.yaml", "WindowInfo: {group: 7}");
    windows.RegUIPath("Own");
    windows.RegTemplate("A", Resources::Load<Template>("Other"));

    // Each window shows by a different trait which template it came from. A has group 7 from the
    // registered one although both folders hold a file for it, B lies on the modal canvas because
    // of the project's file, and C falls through to the shared folder and lies on the normal
    // canvas.
    EXPECT_EQ(A::Instance().windowInfo().group, 7);
    EXPECT_EQ(B::Instance().Object().Path(), "Test/High/Win_B");
    EXPECT_EQ(C::Instance().Object().Path(), "Test/Low/Win_C");
    EXPECT_THAT(TakeSteps(), ElementsAre("A.InitCtrl", "B.InitCtrl", "C.InitCtrl"));
}

TEST_F(Windows, AMissingTemplateIsSoughtOnlyOnce) {
    windows.OpenWindow<A>();
    windows.OpenWindow<A>();
    windows.CloseWindow<A>();
    // Both errors come from the first call. The second opening and the closing find the failure
    // remembered and stay silent.
    EXPECT_THAT(sandbox.log.TakeErrors(),
                ElementsAre("无法获得窗口A资源！", "open window fail window is null A: ui/Win_A.yaml"));
    EXPECT_THAT(windows.OpenWinNames(), IsEmpty());
    EXPECT_ANY_THROW(A::Instance());
    // What only asks whether it is there is told quietly that it is not.
    EXPECT_EQ(A::Find(), nullptr);
}

TEST_F(Windows, AnimationsRunOnRealTimeAndAClosingWindowNoLongerBlocks) {
    Define("A", "openAnimType: Scale, closeAnimType: Alpha");
    Define("B", "mBlockCtrl: false");
    // Game time stands still from here on, so any progress below comes from real time.
    Time::SetScale(0);
    windows.OpenWindow<B>();
    EXPECT_FALSE(windows.IsBlockCtrl());

    windows.OpenWindow<A>();
    EXPECT_TRUE(windows.IsBlockCtrl());
    sandbox.Wait(0.25s);
    // The opening takes between 0.25 and 0.35 s. OnOpen waits for its end, while OnPreOpen and
    // InitMsg have already run at its start.
    EXPECT_EQ(TakeSteps().back(), "A.InitMsg");
    sandbox.Wait(0.1s);
    EXPECT_THAT(TakeSteps(), ElementsAre("A.OnOpen"));

    windows.CloseWindow<A>();
    // Control is given back as soon as closing begins, though the window stays active until its
    // animation ends.
    EXPECT_FALSE(windows.IsBlockCtrl());
    sandbox.Wait(0.25s);
    EXPECT_TRUE(A::Instance().Object().IsActive());
    sandbox.Wait(0.1s);
    EXPECT_FALSE(A::Instance().Object().IsActive());
}

TEST_F(Windows, ReopeningAClosingWindowLeavesItFullyShownWhateverItsAnimations) {
    const char* const kinds[] = {"None", "Position", "Scale", "Alpha", "ScaleAndAlpha"};
    for (const char* opening : kinds) {
        for (const char* closing : kinds) {
            const auto yaml = fmt::format(
                "WindowInfo: {{openAnimType: {}, closeAnimType: {}, defaultPos: [0, 900, 0]}}", opening, closing);
            SCOPED_TRACE(yaml);
            // Forgets the window of the round before, so the new template is really used.
            windows.Clear();
            windows.RegTemplate("A", Template::Load({"A", "A.yaml", yaml}));
            A::Instance().OpenWindow();
            // Each wait of 0.1 s stops an animation partway, so the next one starts from a scale,
            // position or alpha in between. The last wait is long enough for whichever runs then
            // to finish.
            sandbox.Wait(0.1s);
            A::Instance().CloseWindow();
            sandbox.Wait(0.1s);
            A::Instance().OpenWindow();
            sandbox.Wait(1s);

            const SceneObject& window = A::Instance().Object();
            EXPECT_TRUE(window.IsActive());
            // Whatever the closing animation had changed must be put back, even if the opening one
            // does not touch it, as when Alpha closes and Scale opens.
            EXPECT_EQ(window.LocalScale(), Vec3(1));
            EXPECT_EQ(window.LocalPosition(), Vec3(0));
            EXPECT_EQ(window.Require<AlphaGroup>().Alpha(), 1);
        }
    }
}

TEST_F(Windows, AWindowMayOpenOthersWhileItIsTicked) {
    for (const char* name : {"A", "B", "C"}) Define(name);
    // Runs in the middle of the manager's walk over its open windows, so that list both grows and
    // loses its current entry during the walk.
    script.hooks["A.LogicUpdate"] = [&] {
        windows.OpenWindow<B>();
        windows.OpenWindow<C>();
        windows.CloseWindow<A>();
    };
    windows.OpenWindow<A>();
    windows.LogicUpdate();
    EXPECT_THAT(windows.OpenWinNames(), ElementsAre("B", "C"));
}

TEST_F(Windows, AWindowThatFailsOrGivesUpWhileOpeningIsLeftClosed) {
    // With a closing animation, a window that fails must not linger in the open list or go on
    // holding control until that animation ends.
    Define("A", "closeAnimType: Scale");
    Define("B");
    script.hooks["A.InitMsg"] = [] { throw std::runtime_error("no row"); };
    // Closes the window before it counts as open, and the rest of the opening must not bring it
    // back.
    script.hooks["B.OnPreOpen"] = [&] { windows.CloseWindow<B>(); };
    // The exception reaches the caller, but the manager's state has to be cleaned up before it
    // does.
    EXPECT_THROW(windows.OpenWindow<A>(), std::runtime_error);
    windows.OpenWindow<B>();

    EXPECT_FALSE(windows.IsBlockCtrl());
    EXPECT_FALSE(B::Instance().Object().IsActive());
    EXPECT_THAT(windows.OpenWinNames(), IsEmpty());
}

TEST_F(Windows, AWindowWhoseSetUpFailsIsNamedByItsFileOnceAndNeverOpens) {
    // Set up at the first open, when it wakes, and when it is added to a template that lacks it.
    Define("B");
    Define("C");
    for (const char* yaml : {"{active: false, A: {}}", "A: {}", "WindowInfo: {}"}) {
        SCOPED_TRACE(yaml);
        windows.Clear();
        windows.RegTemplate("A", Template::Load({"ui/Win_A", "ui/Win_A.yaml", yaml}));
        // Making another window on the way moves the manager's records.
        script.hooks["A.InitCtrl"] = [] {
            B::Instance();
            C::Instance();
            throw std::runtime_error("no sectors");
        };
        // The second call must not try again: a single InitCtrl and a single pair of errors are
        // expected for both.
        windows.OpenWindow<A>();
        windows.OpenWindow<A>();

        EXPECT_THAT(sandbox.log.TakeErrors(), ElementsAre("ui/Win_A.yaml: the window A cannot be set up: no sectors",
                                                          "open window fail window is null A: ui/Win_A.yaml"));
        EXPECT_THAT(TakeSteps(), ElementsAre("A.InitCtrl", "B.InitCtrl", "C.InitCtrl"));
        EXPECT_THAT(windows.OpenWinNames(), IsEmpty());
        EXPECT_FALSE(windows.IsBlockCtrl());
        // The reason is kept with the failed window and given again to whoever asks for it
        // directly.
        EXPECT_THAT([] { A::Instance(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("no sectors")));
        // The half-made object is gone only after a frame, so the scene is searched after this
        // one.
        sandbox.Frame();
        EXPECT_EQ(Scene::Current().Root().Find("Test/Low/Win_A"), nullptr);
    }
}

TEST_F(Windows, AWindowTakesTheHolderOnItsOwnObjectAndATemplateWithoutOneDoesNotLoad) {
    // The second template has the window added to it.
    for (const char* yaml : {"{D: {}, DArtWin: {}}", "DArtWin: {}"}) {
        windows.Clear();
        windows.RegTemplate("D", Template::Load({"ui/Win_D", "ui/Win_D.yaml", yaml}));
        // Compares with the component found on the object itself, so a holder taken from elsewhere
        // would fail.
        EXPECT_EQ(D::Instance().mArt.Get(), D::Instance().Object().Get<DArtWin>()) << yaml;
    }
    // The template loads without complaint, since it names no D. The missing holder shows only
    // when the window is added to the object, so the error names the path in the scene and not a
    // line of the file.
    windows.Clear();
    windows.RegTemplate("D", Template::Load({"ui/Win_D", "ui/Win_D.yaml", "WindowInfo: {}"}));
    windows.OpenWindow<D>();
    EXPECT_THAT(sandbox.log.TakeErrors(),
                ElementsAre("ui/Win_D.yaml: the window D cannot be set up: Test/Low/Win_D has no DArtWin",
                            "open window fail window is null D: ui/Win_D.yaml"));

    // A window without its holder is left out of its template, which the window then cannot be set up without; a
    // holder given by hand is passed over, since the window takes its own.
    const std::pair<const char*, const char*> faulty[] = {
        {"D: {}", "ui/Win_D.yaml:1: Win_D has no DArtWin; so Win_D has no D"},
        {"{D: {mArt: .}, DArtWin: {}}",
         "ui/Win_D.yaml:1: mArt is taken from the object's own components; it is passed over"},
    };
    for (const auto& [yaml, error] : faulty) {
        const auto loaded = Template::Load({"ui/Win_D", "ui/Win_D.yaml", yaml});
        // The window is kept exactly when its holder is: the first template ends with neither, the
        // second with both.
        EXPECT_EQ(loaded->Root().Get<D>() != nullptr, loaded->Root().Get<DArtWin>() != nullptr) << yaml;
        EXPECT_THAT(sandbox.log.TakeErrors(), ElementsAre(error)) << yaml;
    }
}

/// The shipped file with one line taken out, or one more line after the first that contains `after`.
std::string Edited(std::string_view file, std::string_view line, std::string_view after = {}) {
    std::string text = ReadFile(ShippedContent() / file);
    // Points just past the newline of the line found. The text sought must be in the file, since
    // nothing here checks that it is.
    const std::size_t at = text.find('\n', text.find(after.empty() ? line : after)) + 1;
    // Removal starts at the beginning of the line and counts its length plus the newline, so
    // `line` has to carry its indentation. An inserted line brings its own newline.
    return after.empty() ? text.erase(text.rfind('\n', at - 2) + 1, line.size() + 1) : text.insert(at, line);
}

TEST(BrokenWindows, AreNamedByTheirFilesWhileTheGameAndItsScriptGoOn) {
    Game game({.modules = {app::Module::Achievements},
               .files = {{"Hospital/UI/Win_AchievementV2Window.yaml",
                          Edited("Hospital/UI/Win_AchievementV2Window.yaml",
                                 "AchievementArtWin: {btnClose: Close, mRecycleListArtView: List}")},
                         {"Hospital/UI/Win_SpinWindow.yaml",
                          Edited("Hospital/UI/Win_SpinWindow.yaml", "              - {name: Stray}\n", "WheelSector")},
                         {"ui/Win_HintWindow.yaml",
                          Edited("ui/Win_HintWindow.yaml",
                                 "HintArtWin: {mContent: Bubble, mTxtContent: Message, mBtnClose: Bubble}")}}});
    // The damaged templates are not touched at the start; the errors come when their windows are
    // first asked for.
    EXPECT_THAT(game.log.TakeErrors(), IsEmpty());

    game.Open("AchievementV2Window");
    game.Open("HintWindow");
    game.Tap("ZumMainArtWin.btnSpin");
    // Pressed twice, yet the errors of the spin window appear only once below.
    game.Tap("ZumMainArtWin.btnSpin");
    game.Wait(1s);
    // The first two windows give three errors each: the holder missed on loading, the failed
    // set-up and the refused opening. The spin window's template still loads, so it gives only the
    // last two.
    EXPECT_THAT(
        game.log.TakeErrors(),
        ElementsAre("Hospital/UI/Win_AchievementV2Window.yaml:3: Win_AchievementV2Window has no AchievementArtWin; "
                    "so Win_AchievementV2Window has no AchievementV2Window",
                    "Hospital/UI/Win_AchievementV2Window.yaml: the window AchievementV2Window cannot be set up: "
                    "Interface/Normal/Win_AchievementV2Window has no AchievementArtWin",
                    "open window fail window is null AchievementV2Window: Hospital/UI/Win_AchievementV2Window.yaml",
                    "ui/Win_HintWindow.yaml:7: Win_HintWindow has no HintArtWin; so Win_HintWindow has no HintWindow",
                    "ui/Win_HintWindow.yaml: the window HintWindow cannot be set up: Interface/Normal/Win_HintWindow "
                    "has no HintArtWin",
                    "open window fail window is null HintWindow: ui/Win_HintWindow.yaml",
                    AllOf(StartsWith("Hospital/UI/Win_SpinWindow.yaml: the window SpinWindow cannot be set up: "),
                          HasSubstr("Stray has no SpinItemArtView")),
                    "open window fail window is null SpinWindow: Hospital/UI/Win_SpinWindow.yaml"));
    // The player, who pressed for it, is told what is at fault.
    EXPECT_THAT(game.Windows(), ElementsAre("FlyWrapperWindow", "CoinWindow", "MainWindow", "MsgTipWindow"));
    EXPECT_EQ(game.Text("MsgTipArtWin.txtTitle"),
              "This cannot open, since Hospital/UI/Win_SpinWindow.yaml is at fault.");
}

/// Left to the defaults, the always-open windows would hold the camera for good and the world could not be played.
TEST(BrokenWindows, AWindowWhoseTemplateLostItsWindowInfoStaysClosedAndThePlayerIsToldWhy) {
    // The other window templates build on this one, so a single missing line takes the settings
    // from several windows at once.
    Game game({.files = {{"Kit/Window.yaml",
                          Edited("Kit/Window.yaml", "WindowInfo: {windowType: $type, mBlockCtrl: $blocks}\n")}}});
    game.Open("MainWindow");
    EXPECT_THAT(game.log.TakeErrors(),
                ElementsAre(HasSubstr("Win_FlyWrapperWindow.yaml: the window FlyWrapperWindow cannot open, since it "
                                      "has no WindowInfo to say its layer and whether it holds the camera"),
                            StartsWith("Hospital/UI/Win_CoinWindow.yaml: the window CoinWindow cannot open"),
                            StartsWith("Hospital/UI/Win_MainWindow.yaml: the window MainWindow cannot open")));
    // The toast, which tells it, opens as it can.
    EXPECT_THAT(game.Windows(), ElementsAre("MsgTipWindow"));
    EXPECT_EQ(game.Text("MsgTipArtWin.txtTitle"),
              "This cannot open, since Hospital/UI/Win_MainWindow.yaml is at fault.");
}

/// Its fault is logged once a run, where it is caught; the player, who pressed for it, is told every time.
TEST(BrokenWindows, AWindowWhoseOpeningFailsTellsThePlayerEachTime) {
    Game game({.modules = {app::Module::Research},
               .files = {{"Hospital/UI/Modules/ResearchRow.yaml",
                          Edited("Hospital/UI/Modules/ResearchRow.yaml", "  btnUpgrade: Buy")}}});
    // Its rows are made at the first opening, and made again, and fail, at each one after.
    game.Open("UpgradeV2Window");
    game.Wait(1s);
    // The damage must not show at the first opening, or the loop below would not test a window
    // that has opened before.
    ASSERT_THAT(game.Windows(), testing::Contains("UpgradeV2Window"));
    game.Tap("UpgradeArtWin.btnClose");
    game.Wait(3s);
    // Drops what was logged so far, so the check at the end covers the two reopenings alone.
    game.log.TakeErrors();
    for (int time = 0; time < 2; ++time) {
        game.Open("UpgradeV2Window");
        EXPECT_THAT(game.Windows(), ElementsAre("FlyWrapperWindow", "CoinWindow", "MainWindow", "MsgTipWindow"));
        EXPECT_EQ(game.Text("MsgTipArtWin.txtTitle"),
                  "This cannot open, since Hospital/UI/Win_UpgradeV2Window.yaml is at fault.");
        game.Wait(3s);
    }
    // Two failed openings leave one entry, while the toast was checked in both rounds.
    EXPECT_THAT(game.log.TakeErrors(),
                ElementsAre(AllOf(StartsWith("Exception in UpgradeV2Window: Hospital/UI/Modules/ResearchRow.yaml"),
                                  HasSubstr("the field btnUpgrade is required"))));
}

/// An `MVButton` in the middle of the screen, whose events are noted by one letter each.
struct Pressable : Windows {
    // The fields go into the button's own part of the template. The pointer is put over the button
    // and a frame is run before any press, so a later Hold needs to queue only the button.
    void Place(std::string_view fields = "") {
        const auto yaml = fmt::format("{{LayoutRect: {{size: 200}}, Image: {{}}, MVButton: {{{}}}}}", fields);
        button = &sandbox.Build(yaml, Scene::Current().Root().Find("Test/Low")).Require<MVArt::MVButton>();
        button->onClick.Add(this, [this] { events += 'c'; });
        button->OnDoubleClick.Add(this, [this] { events += 'd'; });
        button->onLongPress.Add(this, [this] { events += 'L'; });
        button->onLongPressTick.Add(this, [this] { events += 't'; });
        Input::Current().QueueMove({270, 480});
        sandbox.Frame();
    }

    /// Frames of 0.04 s, so that no threshold falls on one.
    void Hold(int frames) {
        // The button stays down when this returns; Release has to follow before the next press.
        Input::Current().QueueButton(true);
        for (int i = 0; i < frames; ++i) sandbox.Frame(0.04);
    }

    std::string Release() {
        Input::Current().QueueButton(false);
        sandbox.Frame();
        // Hands over the letters and clears them, so each press is judged alone.
        return std::exchange(events, {});
    }

    float Scale() const { return button->Object().LocalScale().x; }

    Handle<MVArt::MVButton> button;
    std::string events;
};

TEST_F(Pressable, ALongPressTicksAndEndsWithoutAClick) {
    Place("my_longPressTime: 0.62");
    Hold(16);
    // The frame that takes the press adds no held time, so 16 frames make 15 x 0.04 = 0.60 s,
    // short of 0.62, and 17 make 0.64 s. After 25 frames, at 0.96 s, two more ticks have come, and
    // no click follows a long press.
    EXPECT_EQ(Release(), "c");
    Hold(17);
    EXPECT_EQ(Release(), "Lt");
    Hold(25);
    EXPECT_EQ(Release(), "Lttt");

    // Held time is counted in game time. With that standing still, 50 frames never become a long
    // press and the release is a plain click.
    Time::SetScale(0);
    Hold(50);
    EXPECT_EQ(Release(), "c");
}

TEST_F(Pressable, WithDoubleClicksOnlyTheSecondCounts) {
    Place("mEnableDoubleClick: true");
    // The first click of a pair gives no event, not even a click of its own, and the third begins
    // a new pair.
    for (const char* expected : {"", "d", ""}) {
        Hold(1);
        EXPECT_EQ(Release(), expected);
    }
}

TEST_F(Pressable, ItSpringsBackEvenWhenItWasSwitchedOffWhileHeld) {
    Place();
    Hold(13);
    // After 0.52 s the button has shrunk to 0.9 of its size, so there is something to spring back
    // from when it is switched off.
    EXPECT_FLOAT_EQ(Scale(), 0.9f);
    button->SetInteractable(false);
    EXPECT_EQ(Release(), "");
    sandbox.Wait(0.3s);
    EXPECT_EQ(Scale(), 1);

    // While switched off it takes no press at all: it neither shrinks nor counts towards a long
    // press, and submitting it does nothing.
    Hold(25);
    button->OnSubmit();
    EXPECT_EQ(Scale(), 1);
    EXPECT_EQ(Release(), "");

    button->SetInteractable(true);
    // Submitting clicks at once, without a press or a frame.
    button->OnSubmit();
    EXPECT_EQ(events, "c");
}

}  // namespace
