/*
 * Drives a scene through frames and builds object trees from YAML text, then compares what
 * happened with exact lists of calls, values and logged messages. Witness is the probe: its
 * lifecycle callbacks append lines to a diary kept in run-local storage, and its described fields
 * give the template reader something to fill, refuse or leave at a default. The SceneTest fixture
 * registers the component classes before a test body starts, so that content can name them.
 * TakeDiary and log.TakeErrors both drain what they return, so a check covers just what came since
 * the last one, and a call whose result is dropped discards the noise of set-up. Text given to
 * Build is reported as Test.yaml, which is why line breaks inside the strings count.
 */
#include "engine/input/Input.h"
#include "engine/nav/NavSurface.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "support/Sandbox.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Diary = std::vector<std::string>;

// Swaps an empty list in as it hands the old one out, so two calls in a row give the notes and
// then nothing. The order of the notes is the order of the calls, which the ElementsAre checks
// rely on.
Diary TakeDiary() {
    return std::exchange(RunLocal<Diary>(), {});
}

/// Notes every call it gets, and runs `onUpdate` and `onDestroy`.
struct Witness : Component {
    // Content fills the fields from here down to the shares, and what it cannot fill keeps the
    // value set here. Tests compare with these very values (count 3, turns 4, prices 1 and 2, span
    // 1, shares 0.2), so changing a default changes what they must expect.
    Handle<Witness> mFriend;
    std::vector<Handle<SceneObject>> mPlaces;
    Color mColor;
    int mNumber = 0;
    int mCount = 3;
    int mTurns = 4;
    OrderedMap<std::string, int> mCaps;
    // A list from content replaces this one and does not add to it: prices: [3, -1] leaves just 3,
    // while a value that is no list at all leaves 1 and 2.
    std::vector<double> mPrices{1, 2};
    Vec2 mSpan{1};
    // Empty means that no usable delay was given, which a plain float could not tell from a delay
    // of 0, a value that the range allows.
    std::optional<float> mDelay;
    Vec2 mShares{0.2f};
    std::function<void()> onUpdate, onDestroy;

    // The order of these calls is visible: the message about an unknown field lists the names in
    // this order, and ASlipCostsOnlyWhatItNames compares it word for word. A new field must be
    // added there too.
    static void Describe(Fields<Witness>& fields) {
        fields.Optional("friend", &Witness::mFriend);
        fields.Optional("places", &Witness::mPlaces);
        fields.Optional("color", &Witness::mColor);
        // The one required field of this class. Without a readable number the whole component is
        // dropped, which many tests use to provoke a loss.
        fields.Required("number", &Witness::mNumber);
        fields.Optional("count", &Witness::mCount, Between(1, 10));
        fields.Optional("turns", &Witness::mTurns);
        fields.Optional("caps", &Witness::mCaps);
        fields.Optional("prices", &Witness::mPrices, AtLeast(0));
        fields.Optional("span", &Witness::mSpan, Between(0, 5));
        fields.Optional("delay", &Witness::mDelay, Between(0, 60));
        // The limits are written as doubles while the field holds floats, and neither 0.01 nor 0.3
        // is exact as a float. AFractionWrittenAtTheBoundsOfItsRangeIsWithinThem depends on this
        // pair.
        fields.Optional("shares", &Witness::mShares, Between(0.01, 0.3));
    }

    // Puts the object's name before the call, as in "A enable", so that one diary can hold the
    // calls of several objects and still show their order.
    void Note(std::string_view call) { RunLocal<Diary>().push_back(fmt::format("{} {}", Object().Name(), call)); }
    // Reads the friend's number at the moment of waking, so "awake with 2" proves that references
    // and the other object's fields were filled before. An empty handle gives plain "awake", since
    // using one throws.
    void Awake() override { Note(mFriend ? fmt::format("awake with {}", mFriend->mNumber) : "awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    // The note comes before the hook, so whatever the hook sets off is written after "destroy" in
    // the diary.
    void OnDestroy() override {
        Note("destroy");
        if (onDestroy) onDestroy();
    }
    void OnFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
    // Writes nothing by itself; otherwise every frame would add a line and the exact diary checks
    // would depend on the number of frames. A test that wants a note puts it in the hook.
    void Update() override {
        if (onUpdate) onUpdate();
    }
};

/// A part that needs nothing given, and what holds it.
struct Badge : Component {};
struct Holder : Component {
    Handle<Badge> mBadge;
    Handle<Witness> mWitness;

    static void Describe(Fields<Holder>& fields) {
        // Badge has no required field, so even a blank one can satisfy this reference. The witness
        // below is optional because a Witness needs a number and cannot be blank; the test with
        // Needy.yaml uses both sides of that difference.
        fields.Required("badge", &Holder::mBadge);
        fields.Optional("witness", &Holder::mWitness);
    }
};

/// What cannot work without the witness it follows.
struct Follower : Component {
    Handle<Witness> mLeader;

    // Being required, the reference passes a loss on: if the leader's Witness is dropped, the
    // Follower is dropped after it, with a message of its own.
    static void Describe(Fields<Follower>& fields) { fields.Required("leader", &Follower::mLeader); }
};

/// Files that content names, one of which it must.
struct Album : Component {
    Asset<Template> mCover;
    Asset<Template> mPage;

    static void Describe(Fields<Album>& fields) {
        fields.Optional("cover", &Album::mCover);
        fields.Required("page", &Album::mPage);
    }
};

struct SceneTest : testing::Test, Sandbox {
    // Base classes are constructed before this body runs, so the component registry from Sandbox
    // is ready here. A component class that a test's YAML names has to be added to this list
    // first.
    SceneTest() {
        components->Add<Album>();
        components->Add<Witness>();
        components->Add<Badge>();
        components->Add<Holder>();
        components->Add<Follower>();
    }
};

// The wait and the text are taken by value, since a coroutine keeps its parameters in its frame
// and a reference to the caller's temporary would dangle after the first suspension. The witness
// is a reference and must outlive the routine.
Routine NoteAfter(Witness& witness, Wait wait, std::string text) {
    co_await wait;
    witness.Note(text);
}

Routine FailLater() {
    // Suspends before throwing, so the exception arises when the routine is resumed and not in the
    // call that creates it.
    co_await NextFrame();
    throw std::runtime_error("broken");
}

}  // namespace

// B is inactive but still built and bound, so A can read its number while B itself has had no call
// yet.
TEST_F(SceneTest, AnInstanceIsBoundBeforeItWakesAndAnInactiveObjectWakesWhenActivated) {
    SceneObject& root = Build(R"(
name: A
Witness: {number: 1, friend: B}
children: [{name: B, active: false, Witness: {number: 2}}])");
    // No start yet: that call waits for a frame, as the next check shows.
    EXPECT_THAT(TakeDiary(), ElementsAre("A awake with 2", "A enable"));

    root.Child(0).SetActive(true);
    Frame();
    // Waking and enabling B come before either start, and A, which woke first, also starts first.
    EXPECT_THAT(TakeDiary(), ElementsAre("B awake", "B enable", "A start", "B start"));

    // Taken before the destruction so that the same handle can be watched while its target is
    // alive and after it is gone.
    const Handle<Witness> child = root.Child(0).Get<Witness>();
    root.Destroy();
    // Destroy only asks for the end; the child can still be reached until the next frame has run.
    EXPECT_TRUE(child);
    Frame();
    // The whole tree is disabled before any of it is destroyed, parent first in both passes. A
    // component can therefore still reach the others of its tree while it is being disabled.
    EXPECT_THAT(TakeDiary(), ElementsAre("A disable", "B disable", "A destroy", "B destroy"));
    EXPECT_FALSE(child);
    // A handle to a dead component throws when used, so a stale reference shows up as an error at
    // the point of use.
    EXPECT_THROW(child->Note("too late"), std::logic_error);
    EXPECT_EQ(Scene::Current().ObjectCount(), 0);
}

TEST_F(SceneTest, AFrameGoesOnAfterAComponentFailsOrDestroysItself) {
    auto& failing = SceneObject::Create("Failing").Add<Witness>();
    auto& leaving = SceneObject::Create("Leaving").Add<Witness>();
    auto& last = SceneObject::Create("Last").Add<Witness>();
    failing.onUpdate = [] { throw std::runtime_error("broken"); };
    // Destroys its own object from within Update and then still uses it. The note after DestroyNow
    // holds only if the component's memory lasts at least until this call has returned.
    leaving.onUpdate = [&] {
        leaving.Object().DestroyNow();
        leaving.Note("still here");
    };
    last.onUpdate = [&] { last.Note("update"); };

    Frame();
    // A superset check, because this first frame also brings the waking and starting notes of all
    // three objects. Last is created after the other two, so its update shows that neither of them
    // broke off the frame.
    EXPECT_THAT(TakeDiary(), testing::IsSupersetOf({"Leaving destroy", "Leaving still here", "Last update"}));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Exception in Witness: broken"));

    // The same failure in every frame is one line; another one is a line of its own.
    Frame();
    Frame();
    EXPECT_THAT(TakeDiary(), ElementsAre("Last update", "Last update"));
    failing.onUpdate = [] { throw std::runtime_error("broken again"); };
    Frame();
    Frame();
    // Covers the four frames since the errors were last taken: the two with "broken" add nothing,
    // as it was told before, and the two with "broken again" add one line between them.
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Exception in Witness: broken again"));
}

TEST_F(SceneTest, AChildThatItsDyingParentHandsOnLivesOn) {
    SceneObject& parent = Build("{name: A, Witness: {number: 1}, children: [{name: B, Witness: {number: 2}}]}");
    // Runs while the parent is being destroyed, after its "destroy" note. The child is still
    // attached then, so Child(0) finds it and SetParent(nullptr) makes it a root object.
    parent.Require<Witness>().onDestroy = [&] { parent.Child(0).SetParent(nullptr); };
    TakeDiary();
    parent.DestroyNow();
    // B was disabled along with the tree and is enabled again once it stands on its own. No "B
    // destroy" follows, so the destruction goes by the children that are left after the parent's
    // callback.
    EXPECT_THAT(TakeDiary(), ElementsAre("A disable", "B disable", "A destroy", "B enable"));
}

TEST_F(SceneTest, FocusNoticesAlternateAndLongFramesAreCapped) {
    SceneObject::Create("A").Add<Witness>();
    TakeDiary();
    // The game starts out focused, so the first true is no change. Of the four calls, the second
    // gives "blur", the repeated false gives nothing, and the last gives "focus".
    for (const bool focused : {true, false, false, true}) Runtime::Current().SetFocus(focused);
    EXPECT_THAT(TakeDiary(), ElementsAre("A blur", "A focus"));

    Time::SetScale(3);
    // A step of 10 at a time scale of 3 would come to 30 without a cap, but the clock is expected
    // to stand at 1.
    Frame(10);
    EXPECT_NEAR(Time::Now(), 1, 1e-9);
}

TEST_F(SceneTest, AQuickTapIsSeenAsAPressAndThenARelease) {
    Input& input = Input::Current();
    input.QueueButton(true);
    // Both changes are queued before any frame runs. Applied together, they would cancel out and
    // the tap would be lost, so the input takes one change of the button a frame.
    input.QueueButton(false);
    Frame();
    // The button counts as held in the frame of its press, although the release is already waiting
    // in the queue.
    EXPECT_TRUE(input.Pressed() && input.Held() && !input.Released());
    Frame();
    EXPECT_TRUE(!input.Pressed() && !input.Held() && input.Released());
}

TEST_F(SceneTest, TransformsAreLeftHandedAndSurviveAChangeOfParent) {
    SceneObject& parent =
        Build("{position: [1, 0, 0], rotation: [0, 90, 0], scale: 2, children: [{position: [0, 0, 1]}]}");
    SceneObject& child = parent.Child(0);
    // Turning 90 degrees about Y carries the child's +Z onto +X, the scale makes it 2 long, and
    // the parent stands at 1, so the child is at 1 + 2 = 3 along X.
    EXPECT_LT(Distance(child.Position(), Vec3(3, 0, 0)), 1e-5f);

    // Moves the child as well, to (0, 1, 0) + (2, 0, 0) = (2, 1, 0). Being set free afterwards
    // must keep that place, along with the direction and the scale of 2 that came from the parent.
    parent.SetLocalPosition({0, 1, 0});
    child.SetParent(nullptr);
    EXPECT_LT(Distance(child.LocalPosition(), Vec3(2, 1, 0)), 1e-5f);
    EXPECT_LT(Distance(child.Forward(), kRight), 1e-5f);
    EXPECT_EQ(child.LocalScale(), Vec3(2));
    // An object as its own parent would make a loop that a walk up or down the tree never leaves,
    // so it is refused with an exception.
    EXPECT_THROW(parent.SetParent(&parent), std::logic_error);

    // Angles come back without a sign: -22 is returned as 360 - 22 = 338. The tolerance is wider
    // than above because the values are degrees that went through a rotation and back.
    EXPECT_LT(Distance(ToEuler(FromEuler({48, -22, 10})), Vec3(48, 338, 10)), 1e-3f);
}

TEST_F(SceneTest, RoutinesResumeInTheirPhaseAndStopWithTheirObjectButDelayedCallsDoNot) {
    auto& witness = SceneObject::Create("A").Add<Witness>();
    // Gets the first start out of the way, so that the diary below holds just what the routines
    // and calls write.
    Frame();
    TakeDiary();
    witness.StartRoutine(NoteAfter(witness, EndOfFrame(), "end"));
    witness.StartRoutine(NoteAfter(witness, NextFrame(), "next"));
    witness.StartRoutine(NoteAfter(witness, Seconds(0.1f), "tenth"));
    witness.StartRoutine(NoteAfter(witness, Seconds(1), "never"));
    // Tied to the clock and not to the routines of the object: it still fires after the object has
    // been made inactive, where the routine waiting equally long does not.
    witness.CallAfter(1, [&] { witness.Note("call"); });

    for (int frame = 0; frame < 5; ++frame) Frame();
    // The end-of-frame routine was started first but writes second, as the order follows the
    // phases of a frame. A tenth of a second is not over after five of these frames; the sixth
    // brings it.
    EXPECT_THAT(TakeDiary(), ElementsAre("A next", "A end"));
    Frame();
    // Stops the routine that still waits for its full second, which is why "never" is missing
    // below although the time passes.
    witness.Object().SetActive(false);
    Wait(2s);
    EXPECT_THAT(TakeDiary(), ElementsAre("A tenth", "A disable", "A call"));
}

TEST_F(SceneTest, ARoutineThatStopsItselfRunsOnToItsNextWait) {
    auto& witness = SceneObject::Create("A").Add<Witness>();
    TakeDiary();
    // The witness is passed as an argument and not captured. A coroutine lambda keeps its captures
    // in the closure object, a temporary that is gone once this statement ends, while parameters
    // live on in the coroutine's frame.
    witness.StartRoutine([](Witness& self) -> Routine {
        // Stops the object's routines, this one included, but code that is already running cannot
        // be broken off, so the next line still executes. Making the object active again does not
        // bring the routine back, and it ends at its co_await.
        self.Object().SetActive(false);
        self.Object().SetActive(true);
        co_await NoteAfter(self, NextFrame(), "never");
    }(witness));
    Wait(1s);
    // "A start" comes last because no frame had run when the diary was emptied; the first frame of
    // the wait makes up for it.
    EXPECT_THAT(TakeDiary(), ElementsAre("A disable", "A enable", "A start"));
}

TEST_F(SceneTest, TheFailureOfAnAwaitedRoutineReachesItsCallerOrTheLog) {
    auto& witness = SceneObject::Create("A").Add<Witness>();
    witness.StartRoutine([](Witness& self) -> Routine {
        // The first failure travels through co_await into this block as an ordinary exception. The
        // second await stands outside it, so its exception leaves the routine and ends up in the
        // log.
        try {
            co_await FailLater();
        } catch (const std::runtime_error&) {
            self.Note("caught");
        }
        co_await FailLater();
    }(witness));
    Wait(1s);
    EXPECT_THAT(TakeDiary(), testing::Contains("A caught"));
    // Exactly one line, though the same exception was thrown twice: the one that was caught is not
    // logged.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(SceneTest, IncludesTakeParamsOverridesAndCopies) {
    content.Write("Constants.yaml", "red: FF0000");
    content.Write("Props/Chair.yaml", R"(
params: {width: 2, color: 0000FF}
Witness: {number: =(width+1)*2, color: $color, places: [Seat]}
children: [{name: Seat, position: [=-width/4, 0, 0]}])");
    // The entry gives two chairs, one for each item of the each list. What stands beside the list
    // holds for both, and an item adds to it: the second keeps the red and sets the width to 4.
    // The first takes its name, Chair, from the file, which is how the friend reference finds it.
    SceneObject& room = Build(R"(
layer: 7
children:
  - include: Props/Chair
    with: {color: $red}
    override: {Seat: {children: [{name: Cushion}]}}
    each: [{}, {name: Wide, with: {width: 4}, Witness: {friend: Chair}}])");

    const auto chairs = room.GetAllInChildren<Witness>();
    // An assertion and not an expectation, since the lines below index the list.
    ASSERT_EQ(chairs.size(), 2u);
    // The default width of 2 gives (2 + 1) * 2 = 6; the second chair's width of 4 gives (4 + 1) *
    // 2 = 10.
    EXPECT_EQ(chairs[0]->mNumber, 6);
    EXPECT_EQ(chairs[1]->mNumber, 10);
    EXPECT_EQ(chairs[1]->mColor, (Color{1, 0, 0, 1}));
    EXPECT_EQ(chairs[1]->mFriend, chairs[0]);
    // The seat's position follows the same param: -4 / 4 = -1. The reference in places leads to
    // the seat of this chair and not to the one of the first.
    EXPECT_EQ(chairs[1]->mPlaces.at(0)->LocalPosition(), Vec3(-1, 0, 0));
    // The layer is set on the room alone and reaches an object three levels down that came in by
    // an override.
    EXPECT_EQ(room.Find("Wide/Seat/Cushion")->Layer(), 7);

    // Inside a copy references point into the copy, and others stay as they are.
    const auto& copy = SceneObject::Instantiate(chairs[1]->Object(), &room).Require<Witness>();
    EXPECT_EQ(copy.mPlaces.at(0), &copy.Object().Child(0));
    EXPECT_EQ(copy.mFriend, chairs[0]);
}

/// Every template may use the constants, so a fault in their file costs only the values that they would give.
TEST_F(SceneTest, AConstantsFileThatCannotBeReadCostsOnlyItsValues) {
    content.Write("Constants.yaml", "red: FF0000\nwide: [2");
    content.Write("Props/Chair.yaml", R"(
params: {color: $red, width: 3}
Witness: {number: 1, color: $color, prices: [$red, 5], count: =width*2})");
    // Builds twice to show that the fault of the constants file is logged once and that the values
    // come out the same both times.
    for (int build = 0; build < 2; ++build) {
        const auto& chair = Build("include: Props/Chair").Require<Witness>();
        EXPECT_EQ(chair.mColor, Witness().mColor);
        // Within a list a lost value is left out, so 5 remains alone; the default list of 1 and 2
        // does not come back.
        EXPECT_THAT(chair.mPrices, ElementsAre(5));
        // The file's own param still works: 3 * 2 = 6.
        EXPECT_EQ(chair.mCount, 6);
    }
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Constants.yaml:2: ")));
    // Here the missing constant stands in a required field and costs the component. The log names
    // just that loss: the constants file was reported above, and $lost gets no message of its own.
    EXPECT_EQ(Build("Badge: {}\nWitness: {number: $lost}").Get<Witness>(), nullptr);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Test.yaml:2: the field number is required; so Test has no Witness"));
}

/// A constant that its file lost is met wherever it is used, and told once, where it is first met.
TEST_F(SceneTest, AConstantThatNothingGivesIsToldOnceWhereItIsFirstMet) {
    content.Write("Constants.yaml", "red: FF0000");
    content.Write("Props/Chair.yaml", "\nWitness: {number: 1, color: $teal}");
    content.Write("Props/Table.yaml", "Witness: {number: 2, color: $teal, prices: [$tael, 5]}");
    // Chair meets teal first and reports it. Table uses teal too but reports just its misspelt
    // tael, and the second Chair adds nothing.
    Build("children: [{include: Props/Chair}, {include: Props/Table}, {include: Props/Chair}]");
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("Props/Chair.yaml:2: there is no param teal, nor a constant teal in "
                            "Constants.yaml; the default is used here and wherever else $teal stands",
                            "Props/Table.yaml:1: there is no param tael, nor a constant tael in "
                            "Constants.yaml; the default is used here and wherever else $tael stands"));
}

/// Only what cannot be read as a template refuses its file.
TEST_F(SceneTest, AFaultyTemplateNamesItsFileAndLine) {
    content.Write("Loop.yaml", "include: Loop");
    content.Write("Cut.yaml", "\n\nWitness: {number: 1");
    // The second text is a part that the message must contain. Where it ends in a line number, the
    // rest is the parser's own wording, which is left open here.
    const std::pair<const char*, const char*> cases[] = {
        {"name: A\nname: B", "Test.yaml:2: name is given twice"}, {"children: [", "Test.yaml:1:"},
        {"include: Loop", "Loop.yaml:1: Loop includes itself"},   {"include: ../Loop", "there is no template"},
        {"# emptied", "Test.yaml: the template is empty"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { Build(each.first); }, testing::ThrowsMessage<ContentError>(HasSubstr(each.second)));
    }

    // What only looks for a template gets none, and hears of its fault once however often it asks.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Resources::Find<Template>("Cut"), nullptr);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::StartsWith("Cut.yaml:3: ")));
}

/// A slip costs the smallest thing that it names: a key, a number, a reference, or the component that cannot do
/// without a field. Its object stands, with its other components.
TEST_F(SceneTest, ASlipCostsOnlyWhatItNames) {
    content.Write("Bad.yaml", "\n\nWitness: {number: many}");
    // The faults are listed in the order in which they are logged. The flag says whether the
    // Witness outlives them.
    struct Case {
        std::string yaml;
        std::vector<std::string> faults;
        bool hasWitness = true;
    };
    const Case cases[] = {
        {"Witnes: {}\nWitness: {number: 1}",
         {"Test.yaml:2: Witnes is neither a component class nor a key of an object; it is passed over"}},
        {"Witness:\n  number: 1\n  colour: FFFFFF",
         {"Test.yaml:4: no field colour (there are: friend, places, color, number, count, turns, caps, prices, span, "
          "delay, shares); it is passed over"}},
        {"Witness: {number: 1, color: red}",
         {"Test.yaml:2: expected a colour as RRGGBB or RRGGBBAA, not \"red\"; the default is used"}},
        {"Witness: {number: 1, friend: Nobody}", {"Test.yaml:2: there is no object Nobody; the default is used"}},
        {"Witness: {number: 1, friend: B}\nchildren: [{name: B}]",
         {"Test.yaml:2: Test/B has no Witness; the default is used"}},
        {"Witness: {number: 1, places: [B, C]}\nchildren: [{name: B}, {name: B}, {name: C}]",
         {"Test.yaml:2: B could be Test/B or Test/B; the first is taken"}},
        {"Witness: {number: 1, count: $size}",
         {"Test.yaml:2: there is no param size, nor a constant size in Constants.yaml; the default is used here and "
          "wherever else $size stands"}},
        {"active: maybe\nWitness: {number: 1}",
         {"Test.yaml:2: expected true or false, not \"maybe\"; the default is used"}},
        {"Witness:", {"Test.yaml:2: the field number is required; so Test has no Witness"}, false},
        {"Witness: {number: $size}",
         {"Test.yaml:2: there is no param size, nor a constant size in Constants.yaml; the default is used here and "
          "wherever else $size stands",
          "Test.yaml:2: the field number is required; so Test has no Witness"},
         false},
        {"Witness:\n  number: 2147483648",
         {"Test.yaml:3: number is 2147483648, but it must be -2147483648 to 2147483647; so Test has no Witness"},
         false},
        {"children: [{name: Inner, include: Bad}]",
         {"Bad.yaml:3: number is many, but it must be a whole number; so Test/Inner has no Witness"},
         false},
        // What needs a component that is lost is lost in turn, and says so.
        {"Witness: {number: x}\nFollower: {leader: .}",
         {"Test.yaml:2: number is x, but it must be a whole number; so Test has no Witness",
          "Test.yaml:3: Test has no Witness; so Test has no Follower"},
         false},
    };
    for (const auto& [yaml, faults, hasWitness] : cases) {
        Restart();  // Some cases are told in the same words, which a run tells once.
        const SceneObject& root = Build("Badge: {}\n" + yaml);
        EXPECT_TRUE(root.Get<Badge>()) << yaml;
        EXPECT_EQ(root.Get<Witness>() != nullptr, hasWitness) << yaml;
        // Holds for all cases: the last is the one that asks for a Follower, and it loses it with
        // the Witness.
        EXPECT_EQ(root.Get<Follower>(), nullptr) << yaml;
        EXPECT_THAT(log.TakeErrors(), testing::ElementsAreArray(faults)) << yaml;
    }

    // The field keeps its default, and a list the items that can be read.
    const auto& witness = Build(R"(
Witness: {number: 1, friend: Nobody, color: red, count: $size, places: [B, C]}
children: [{name: B}, {name: B}, {name: C}])")
                              .Require<Witness>();
    EXPECT_EQ(witness.mFriend, nullptr);
    EXPECT_EQ(witness.mColor, Witness().mColor);
    EXPECT_EQ(witness.mCount, 3);
    // The name B fits two children and still gives one entry, the first child, so the list has two
    // items and C keeps its place behind it.
    ASSERT_EQ(witness.mPlaces.size(), 2u);
    EXPECT_EQ(witness.mPlaces[0].Get(), &witness.Object().Child(0));
    EXPECT_EQ(witness.mPlaces[1]->Name(), "C");
    // Discards the messages of this build; their wording was compared in the cases above.
    log.TakeErrors();

    // What asks a copy for a component that its template lost hears where the fault lies.
    const SceneObject& lost = Build("children: [{name: Inner, Witness: {number: x}}]");
    // The message is compared whole. It joins what was asked for with the reason recorded when the
    // component was dropped, without the "so Test/Inner has no Witness" that the log adds.
    EXPECT_THAT([&] { lost.Child(0).Require<Witness>(); },
                testing::ThrowsMessage<std::runtime_error>(
                    "Test/Inner has no Witness: Test.yaml:1: number is x, but it must be a whole number"));
    log.TakeErrors();
}

/// A file deleted costs the fields that name it: an optional one stays empty, and a required one its component.
TEST_F(SceneTest, AFileThatIsNotThereCostsOnlyTheFieldsThatNameIt) {
    content.Write("Page.yaml", "name: Page");
    // The child's Album gives no cover at all, which is no fault: the one line in the log is for
    // Gone, a file that was named and not found.
    const SceneObject& kept = Build("Badge: {}\nAlbum: {cover: Gone, page: Page}\nchildren: [{Album: {page: Page}}]");
    ASSERT_TRUE(kept.Get<Album>());
    EXPECT_EQ(kept.Get<Album>()->mCover, nullptr);
    EXPECT_TRUE(kept.Get<Album>()->mPage);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Test.yaml:2: there is no file Gone.yaml; the default is used"));

    // The same missing file, now in the required field, costs the Album, while the Badge beside it
    // stays.
    const SceneObject& lost = Build("Badge: {}\nAlbum: {cover: Page, page: Gone}");
    EXPECT_TRUE(lost.Get<Badge>());
    EXPECT_EQ(lost.Get<Album>(), nullptr);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Test.yaml:2: there is no file Gone.yaml; so Test has no Album"));
}

TEST_F(SceneTest, AFileThatFailsIsReadOnceARunAndOneThatCannotBeReadSaysWhy) {
    content.Write("Cut.yaml", "children: [");
    EXPECT_THROW(Resources::Load<Template>("Cut"), ContentError);
    // What the run has read of a file stands, however often it is asked for.
    content.Write("Cut.yaml", "children: []");
    EXPECT_THAT([&] { Resources::Load<Template>("Cut"); },
                testing::ThrowsMessage<ContentError>(HasSubstr("Cut.yaml:1:")));

    // A folder with a template's file name does exist, so it must not be reported as missing; the
    // message says what is in the way.
    std::filesystem::create_directories(content.Path() / "Folder.yaml");
    EXPECT_THAT([&] { Build("include: Folder"); },
                testing::ThrowsMessage<ContentError>(HasSubstr("Folder.yaml cannot be read: it is a folder")));

    // A file is read whole, so one larger than its kind allows is refused by its size, whatever kind it is.
    content.Write("Long.tsv", std::string((8 << 20) + 1, 'x'));
    EXPECT_THAT([&] { Resources::Read("Long", ".tsv"); },
                testing::ThrowsMessage<ContentError>("Long.tsv: it is larger than 8 MB"));
    // The limit is given by the call, so the same file passes with 9 MB, even after it was refused
    // under the smaller limit.
    EXPECT_TRUE(Resources::Read("Long", ".tsv", 9 << 20));
}

TEST_F(SceneTest, AFileStopsWhereItPassesAMillionValuesAndOneOver8MBIsRefusedByItsSize) {
    std::string yaml = "thousand: &t [0";
    for (int i = 1; i < 1000; ++i) yaml += ",0";
    yaml += "]\nmany:\n";
    // Each line stands for a thousand and one values.
    for (int i = 0; i < 1100; ++i) yaml += "  - *t\n";
    EXPECT_THAT([&] { Node::Parse(yaml, "Big.yaml"); },
                testing::ThrowsMessage<ContentError>("Big.yaml:1000: this stands for more than a million values"));

    // A file of 8 MB is read, and one a byte larger is refused by its size before it is parsed.
    std::string large = "- [";
    // Pads with blanks inside the open bracket to exactly 8 MB, so the text is valid once closed
    // and holds almost nothing to parse.
    large.resize(8 << 20, ' ');
    // Swaps the last blank for the bracket and so stays at 8 MB. Below, the bracket is added
    // instead, which makes the text one byte longer.
    EXPECT_NO_THROW(Node::Parse(large.substr(0, large.size() - 1) + "]", "Large.yaml"));
    large += "]";
    EXPECT_THAT([&] { Node::Parse(large, "Large.yaml"); },
                testing::ThrowsMessage<ContentError>("Large.yaml: it is larger than 8 MB"));
}

/// What the parser would drop or blame on a later line is a fault where it stands: a content file is one document, and
/// a bracket or quote left open is told where it opened as well as where the parser gave up.
TEST_F(SceneTest, AFileIsOneDocumentAndWhatIsLeftOpenIsToldWhereItOpens) {
    // The texts are compared from their beginning, so a message may go on in the parser's words. A
    // bracket in quotes or in a comment does not count as open or closed, as the case with '}' and
    // # { shows, and a doubled quote mark inside single quotes does not end the text.
    const std::pair<const char*, const char*> cases[] = {
        {" ink: 1\nmuted: 2\ncard: 3", "Test.yaml:2: this lies after the end of the document"},
        {"a: 1\n---\nb: 2", "Test.yaml:2: this lies after the end of the document"},
        {"a: 1\n...\nb: 2", "Test.yaml:3: this lies after the end of the document"},
        {"a: [1, 2\nb: 3\nc: 4",
         "Test.yaml:1: the [ here is not closed, so the file cannot be read from line 2: end of sequence flow not "
         "found"},
        {"- {x: 1, y: '}'\n- {x: 3} # {\n- c",
         "Test.yaml:1: the { here is not closed, so the file cannot be read from line 2: illegal block entry"},
        {"a: 1\nb: \"abc\nc: 3\n", "Test.yaml:2: the \" here is not closed"},
        {"a: 1\nb: \"abc\nc: 3", "Test.yaml:2: the \" here is not closed, so the file cannot be read from line 3"},
        {"a: 'it''s\nb: 1\n", "Test.yaml:1: the ' here is not closed"},
    };
    for (const auto& [yaml, fault] : cases) {
        EXPECT_THAT([&] { Node::Parse(yaml, "Test.yaml"); },
                    testing::ThrowsMessage<ContentError>(testing::StartsWith(fault)))
            << yaml;
    }
    // The counterpart that must pass: doubled and escaped quote marks, brackets inside quotes, and
    // an end-of-document mark with nothing after it.
    const Node closed = Node::Parse("a: 'it''s'\nb: \"say \\\"hi\\\"\"\nc: ['[', \"{\"]\n...\n", "Test.yaml");
    EXPECT_EQ(closed.Find("a")->Text(), "it's");
    EXPECT_EQ(closed.Find("b")->Text(), "say \"hi\"");
    EXPECT_EQ(closed.Find("c")->Items().size(), 2u);
}

/// The parser holds back a list in brackets that could be a key until it closes, at many times its size, so such a list
/// is stopped once it holds back too much; after a key, where it cannot be one, the same list is read as it comes.
TEST_F(SceneTest, AListInBracketsThatCouldBeAKeyIsStoppedOnceItHoldsBackTooMuch) {
    std::string values = "[0";
    for (int i = 1; i < 30'000; ++i) values += ",0";
    values += "]";
    // In all three texts the bracket stands where a key could begin: at the start of the file,
    // after a dash, and after a dash in a nested list.
    for (const std::string& yaml : {values, "- " + values, "list:\n  - " + values}) {
        EXPECT_THAT([&] { Node::Parse(yaml, "Long.yaml"); },
                    testing::ThrowsMessage<ContentError>(HasSubstr(": a list or map in brackets that starts a line")))
            << yaml.substr(0, 12);
    }
    // The same 30,000 values are read in full here, which shows that it is the place of the list
    // and not its length that stops it.
    EXPECT_EQ(Node::Parse("values: " + values, "Long.yaml").Find("values")->Items().size(), 30'000u);
}

/// A prop that cannot be built leaves a gap in the room, not an empty room; its own file's faults refuse it alone.
TEST_F(SceneTest, AnIncludedTemplateThatCannotBeBuiltCostsOnlyTheObjectThatIncludesIt) {
    content.Write("Cut.yaml", "Witness: {number: 2}\nchildren: [");
    content.Write("Loop.yaml", "children: [{include: Loop}]");
    content.Write("Emptied.yaml", "# nothing is left");
    SceneObject& root = Build(R"(
Witness: {number: 1, friend: Kept}
children:
  - {name: Kept, Witness: {number: 3}}
  - {include: Cut, position: [1, 2, 3]}
  - {name: Looping, include: Loop}
  - {include: Nowhere}
  - {include: Emptied, Witness: {number: 6}})");

    std::vector<std::string> names;
    for (const auto& child : root.Children()) names.push_back(child->Name());
    // A gap keeps its place among the children and a name: its own if one is given, such as
    // Looping, and otherwise that of the file it should have included.
    EXPECT_THAT(names, ElementsAre("Kept", "Cut", "Looping", "Nowhere", "Emptied"));
    EXPECT_EQ(root.Require<Witness>().mFriend->mNumber, 3);
    // Starts at 1 because child 0 is Kept, the one that was built. The gaps take nothing from
    // their entries either: the position beside Cut and the Witness beside Emptied are dropped
    // with the include.
    for (int gap = 1; gap < root.ChildCount(); ++gap) {
        EXPECT_EQ(root.Child(gap).ChildCount(), 0) << names[gap];
        EXPECT_EQ(root.Child(gap).Get<Witness>(), nullptr) << names[gap];
        EXPECT_EQ(root.Child(gap).LocalPosition(), Vec3(0)) << names[gap];
    }
    // Builds the message for one lost file. With an empty fault it yields just the tail from the
    // semicolon on, which serves for Cut, where the parser's words in the middle are not compared.
    const auto lost = [](std::string_view fault, std::string_view path, int line) {
        return fmt::format(
            "{}; {} is left out wherever it is included; Test.yaml, the first template that includes "
            "it, lost it in 1 place, the first at line {}",
            fault, path, line);
    };
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(testing::AllOf(testing::StartsWith("Cut.yaml:2: "), testing::EndsWith(lost("", "Cut", 5))),
                            lost("Loop.yaml:1: Loop includes itself", "Loop", 6),
                            lost("Test.yaml:7: there is no template Nowhere", "Nowhere", 7),
                            lost("Emptied.yaml: the template is empty", "Emptied", 8)));
}

/// A file that cannot be built is left out wherever it is included, at the cost of one build more, not one for each
/// place; it is told once a run, with how many places lost it; and what refers into it works without it where the part
/// it names needs nothing given.
TEST_F(SceneTest, AFaultyFileIsLeftOutWhereverItIsIncludedAndToldOnce) {
    content.Write("Icon.yaml", "Badge: {}\nWitness: {number: 1, color: FFFFFF");
    std::string many = "Holder: {badge: Badge}\nchildren:\n  - {name: Badge, include: Icon}\n";
    for (int place = 1; place < 100; ++place) many += "  - {include: Icon}\n";
    content.Write("Many.yaml", many);
    content.Write("Other.yaml", "children: [{include: Icon}]");
    content.Write("Needy.yaml", "Holder: {badge: Icon, witness: Icon}\nchildren: [{include: Icon}]");

    const auto built = Resources::Load<Template>("Many");
    const SceneObject& root = built->Root();
    EXPECT_EQ(root.ChildCount(), 100);
    const Handle<Badge>& badge = root.Require<Holder>().mBadge;
    ASSERT_TRUE(badge);
    // The reference leads to a blank Badge on the gap itself, so the Holder, which requires one,
    // survives although Icon could not be read. The gap is inactive, as the next line checks.
    EXPECT_EQ(&badge->Object(), &root.Child(0));
    EXPECT_FALSE(root.Child(0).ActiveSelf());
    // A second template that includes Icon gets a gap as well, without a new message: the log
    // below mentions Icon's fault once, with Many.yaml as the first to include it.
    EXPECT_EQ(Resources::Load<Template>("Other")->Root().Child(0).Get<Witness>(), nullptr);
    // A part that needs something given cannot be blank, so what refers to it goes without.
    const Holder& needy = Resources::Load<Template>("Needy")->Root().Require<Holder>();
    EXPECT_TRUE(needy.mBadge);
    // The optional reference stays empty and costs one message, while the Holder stands.
    EXPECT_FALSE(needy.mWitness);
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(testing::AllOf(testing::StartsWith("Icon.yaml:2: "),
                                           testing::EndsWith("; Icon is left out wherever it is included; Many.yaml, "
                                                             "the first template that includes it, lost it in 100 "
                                                             "places, the first at line 3")),
                            "Needy.yaml:1: Needy/Icon has no Witness; the default is used"));
}

/// A dialog that every window includes has its fault told once, not once for each window.
TEST_F(SceneTest, AFaultOfAFileThatManyTemplatesIncludeIsToldOnce) {
    // The count of 99 lies above its limit of 10, so the three places that include this file, in
    // two templates, all get the default of 3 and share one message.
    content.Write("Shared.yaml", "Witness: {number: 1, count: 99}");
    content.Write("A.yaml", "children: [{include: Shared}]");
    content.Write("B.yaml", "children: [{include: Shared}, {include: Shared}]");
    for (const char* file : {"A", "B"}) {
        EXPECT_EQ(Resources::Load<Template>(file)->Root().Child(0).Require<Witness>().mCount, 3) << file;
    }
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("Shared.yaml:1: count is 99, but it must be 1 to 10; the default is used"));
}

/// An object's own numbers are read as fields are: one that cannot be read is named, and the default stands.
TEST_F(SceneTest, ANumberOfAnObjectThatCannotBeReadIsNamedAndTheDefaultIsUsed) {
    // Unlike some other tables of this kind, this one needs no Restart between its cases: no two
    // of the messages are alike, so none is held back as already told.
    const std::pair<const char*, const char*> cases[] = {
        {"position: [1, 2]", "position holds 2 values, but it must hold 3 numbers, or one for all"},
        {"rotation: [0, 90]", "rotation holds 2 values, but it must hold 3 numbers, or one for all"},
        {"rotation: 1e40", "rotation is 1e40, but it must be -1000000 to 1000000"},
        {"scale: =1/0", "scale is =1/0, but it must be a number"},
        {"scale: =(2", "scale is =(2, but it must be a number"},
        {"layer: 32", "layer is 32, but it must be 0 to 31"},
        {"layer: 1.5", "layer is 1.5, but it must be a whole number, 0 to 31"},
    };
    for (const auto& [key, fault] : cases) {
        const SceneObject& root = Build(fmt::format("{}\nchildren: [{{name: Child}}]", key));
        EXPECT_EQ(root.LocalPosition(), Vec3(0)) << key;
        EXPECT_EQ(root.LocalEuler(), Vec3(0)) << key;
        EXPECT_EQ(root.LocalScale(), Vec3(1)) << key;
        EXPECT_EQ(root.Child(0).Layer(), 0) << key;
        EXPECT_THAT(log.TakeErrors(), ElementsAre(fmt::format("Test.yaml:1: {}; the default is used", fault))) << key;
    }

    // A number that a point cannot take costs only itself, so a tree stays where the others put it.
    const SceneObject& tree = Build("position: [-5.4, 0, 1e999]\nscale: [2, abc, 2]");
    EXPECT_EQ(tree.LocalPosition(), Vec3(-5.4f, 0, 0));
    EXPECT_EQ(tree.LocalScale(), Vec3(2, 1, 2));
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("Test.yaml:1: position is 1e999, but it must be -1000000 to 1000000; that number keeps its "
                            "default",
                            "Test.yaml:2: scale is abc, but it must be a number; that number keeps its default"));
}

/// What a template is given and cannot use is passed over by name; the rest of it stands.
TEST_F(SceneTest, AParamOrOverrideWithNothingToChangeIsPassedOver) {
    content.Write("Sized.yaml", "params: {size: 1}\nscale: [$size, $size, $size]\nchildren: [{name: Inside}]");
    const SceneObject& root = Build(R"(
include: Sized
with: {size: 2, width: 3}
override: {Inside: {Witness: {number: 4}}, Outside: {Witness: {number: 5}}})");
    EXPECT_EQ(root.LocalScale(), Vec3(2));
    EXPECT_EQ(root.Child(0).Require<Witness>().mNumber, 4);
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("Test.yaml:3: the included template has no param width; it is passed over",
                            "Test.yaml:4: there is no object Outside to override; the override is passed over"));
}

TEST_F(SceneTest, ANumberOutsideWhatItsUseAllowsIsNamedWhereItStandsAndTheDefaultIsUsed) {
    // Every number here lies on a limit, which shows that limits belong to the range. The prices
    // have a lower limit only, so 1e300 passes.
    const auto& kept =
        Build("Witness: {number: 1, count: 10, prices: [0, 1e300], span: [0, 5], delay: 60}").Require<Witness>();
    EXPECT_EQ(kept.mCount, 10);
    EXPECT_THAT(kept.mPrices, ElementsAre(0, 1e300));
    EXPECT_EQ(kept.mSpan, Vec2(0, 5));
    EXPECT_EQ(kept.mDelay, 60);
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());

    // One fault a line, so that each message can be told by its number. What a fault costs depends
    // on the field: a plain value goes back to its default, a list loses the item, and a vector
    // keeps the default in that one place.
    const auto& wild = Build(
                           "Witness:\n  number: 1\n  count: -2147483648\n  prices: [3, -1]\n  span: [1, 6]\n"
                           "  delay: -0.5")
                           .Require<Witness>();
    EXPECT_EQ(wild.mCount, 3);
    EXPECT_THAT(wild.mPrices, ElementsAre(3));
    EXPECT_EQ(wild.mSpan, Vec2(1));
    EXPECT_EQ(wild.mDelay, std::nullopt);
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("Test.yaml:3: count is -2147483648, but it must be 1 to 10; the default is used",
                            "Test.yaml:4: prices is -1, but it must be at least 0; it is left out of the list",
                            "Test.yaml:5: span is 6, but it must be 0 to 5; that number keeps its default",
                            "Test.yaml:6: delay is -0.5, but it must be 0 to 60; the default is used"));
}

TEST_F(SceneTest, ANumberThatItsTypeCannotHoldIsNamedLikeOneOutsideItsRangeAndTheDefaultIsUsed) {
    // The wording depends on what is wrong. A fraction in a whole-number field is told that it
    // must be whole; other text that is no number is told the range if there is one, and just "a
    // whole number" for turns, which has none.
    const std::pair<const char*, const char*> cases[] = {
        {"count: 2147483648", "count is 2147483648, but it must be 1 to 10"},
        {"count: abc", "count is abc, but it must be 1 to 10"},
        {"count: ''", "count is empty, but it must be 1 to 10"},
        {"count:", "count is empty, but it must be 1 to 10"},
        {"count: 1.5", "count is 1.5, but it must be a whole number, 1 to 10"},
        {"turns: 2147483648", "turns is 2147483648, but it must be -2147483648 to 2147483647"},
        {"turns: many", "turns is many, but it must be a whole number"},
        {"delay: 1e40", "delay is 1e40, but it must be 0 to 60"},
        {"delay: nan", "delay is nan, but it must be 0 to 60"},
        {"span: abc", "span is abc, but it must be 0 to 5"},
        {"span:", "span is empty, but it must be 0 to 5"},
        {"prices: 3", "expected a list"},
    };
    for (const auto& [field, fault] : cases) {
        Restart();  // Some cases are told in the same words, which a run tells once.
        // A case touches one field, and the checks below look at all of them, so a fault that
        // spilled over into a neighbour would show.
        const auto& wild = Build(fmt::format("Witness:\n  number: 1\n  {}", field)).Require<Witness>();
        EXPECT_EQ(wild.mCount, 3) << field;
        EXPECT_EQ(wild.mTurns, 4) << field;
        EXPECT_EQ(wild.mDelay, std::nullopt) << field;
        EXPECT_EQ(wild.mSpan, Vec2(1)) << field;
        EXPECT_THAT(wild.mPrices, ElementsAre(1, 2)) << field;
        EXPECT_EQ(wild.mCaps.Find("a"), nullptr) << field;
        EXPECT_THAT(log.TakeErrors(),
                    ElementsAre(HasSubstr(fmt::format("Test.yaml:3: {}; the default is used", fault))))
            << field;
    }

    // Of a vector, a list or a map, such a number costs only itself.
    const std::tuple<const char*, const char*, const char*> parts[] = {
        {"span: [2, 1e40]", "span is 1e40, but it must be 0 to 5", "that number keeps its default"},
        {"prices: [3, 1e400]", "prices is 1e400, but it must be at least 0", "it is left out of the list"},
        {"prices: [3, inf]", "prices is inf, but it must be at least 0", "it is left out of the list"},
        {"prices: [3, x]", "prices is x, but it must be at least 0", "it is left out of the list"},
        {"caps: {a: 3, b: 2147483648}", "caps is 2147483648, but it must be -2147483648 to 2147483647",
         "it is left out"},
        {"caps: {a: 3, b: x}", "caps is x, but it must be a whole number", "it is left out"},
    };
    for (const auto& [field, fault, cost] : parts) {
        Restart();
        const auto& wild = Build(fmt::format("Witness:\n  number: 1\n  {}", field)).Require<Witness>();
        // The first letter of the case tells which field it touches: s for span, p for prices, c
        // for caps. That field keeps its good part, such as the 2 before 1e40 with the default 1
        // behind it, and the others keep their defaults.
        EXPECT_EQ(wild.mSpan, Vec2(field[0] == 's' ? 2 : 1, 1)) << field;
        const std::vector<double> prices = field[0] == 'p' ? std::vector<double>{3} : std::vector<double>{1, 2};
        EXPECT_EQ(wild.mPrices, prices) << field;
        EXPECT_EQ(wild.mCaps.size(), field[0] == 'c' ? 1u : 0u) << field;
        EXPECT_THAT(log.TakeErrors(), ElementsAre(fmt::format("Test.yaml:3: {}; {}", fault, cost))) << field;
    }
}

TEST_F(SceneTest, AWholeNumberMayBeWrittenWithAPointAnExponentOrASign) {
    // The value decides and not the spelling: 1e1 is 10, which is also the upper limit of count,
    // and 2.50e1 is 25.
    const auto& whole =
        Build("Witness: {number: 7.0, count: 1e1, turns: +3, caps: {a: 2.50e1, b: -4.0}}").Require<Witness>();
    EXPECT_EQ(whole.mNumber, 7);
    EXPECT_EQ(whole.mCount, 10);
    EXPECT_EQ(whole.mTurns, 3);
    EXPECT_EQ(*whole.mCaps.Find("a"), 25);
    EXPECT_EQ(*whole.mCaps.Find("b"), -4);
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());

    // A true fraction says what it is not.
    const std::pair<const char*, const char*> cases[] = {
        {"count: 2.5", "count is 2.5, but it must be a whole number, 1 to 10"},
        {"count: +2.5", "count is +2.5, but it must be a whole number, 1 to 10"},
        {"turns: 1e-1", "turns is 1e-1, but it must be a whole number"},
        {"turns: +-3", "turns is +-3, but it must be a whole number"},
        {"count: 16.0", "count is 16.0, but it must be 1 to 10"},
    };
    for (const auto& [field, fault] : cases) {
        Build(fmt::format("Witness:\n  number: 1\n  {}", field));
        EXPECT_THAT(log.TakeErrors(), ElementsAre(fmt::format("Test.yaml:3: {}; the default is used", fault))) << field;
    }
}

TEST_F(SceneTest, ARequiredNumberOutsideItsRangeCostsItsComponentByName) {
    // A quoted empty text is a value that is no number, whereas nothing after the colon counts as
    // a field that was not given.
    const std::pair<const char*, const char*> cases[] = {
        {"NavSurface: {size: -1}", "Test.yaml:1: size is -1, but it must be 0 to 100"},
        {"NavSurface: {size: 1e40}", "Test.yaml:1: size is 1e40, but it must be 0 to 100"},
        {"NavSurface: {size: ''}", "Test.yaml:1: size is empty, but it must be 0 to 100"},
        {"NavSurface: {size: }", "Test.yaml:1: the field size is required"},
    };
    for (const auto& [text, fault] : cases) {
        Restart();
        // Asks for the base class, so it shows that no component of any kind is left on the
        // object.
        EXPECT_EQ(Build(text).Get<Component>(), nullptr) << text;
        EXPECT_THAT(log.TakeErrors(), ElementsAre(fmt::format("{}; so Test has no NavSurface", fault))) << text;
    }
}

TEST_F(SceneTest, WhatFindsNoComponentThatContentLeftOutNamesTheFileAtFault) {
    // As a singleton of the game's is held: by a handle that its component would have filled on waking.
    Handle<NavSurface> held;
    Build("NavSurface: {size: -1}");
    log.TakeErrors();
    try {
        // The handle was never filled, so using it throws. The message is expected to name the
        // dropped NavSurface and the fault that cost it, which leads from the failing code back to
        // the content.
        held->Object();
        ADD_FAILURE() << "an empty handle was used";
    } catch (const std::logic_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("NavSurface, since Test.yaml:1: size is -1, but it must be 0 to 100; so "
                                            "Test has no NavSurface"));
    }
    // One that the lost component would have filled.
    Handle<SceneObject> filled;
    // No lost component is a SceneObject, so the link to the fault is a guess, and the message
    // says "perhaps".
    EXPECT_THAT([&] { filled->Name(); }, testing::ThrowsMessage<std::logic_error>(
                                             HasSubstr("SceneObject, perhaps since Test.yaml:1: size is -1")));
}

TEST_F(SceneTest, AFractionWrittenAtTheBoundsOfItsRangeIsWithinThem) {
    // As floats, 0.01 lies a little below a hundredth and 0.3 a little above three tenths.
    EXPECT_EQ(Build("Witness: {number: 1, shares: [0.01, 0.3]}").Require<Witness>().mShares, Vec2(0.01f, 0.3f));
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());

    // The nearest misses: one number a little under the lower limit and one a little over the
    // upper, each beside a number that is good.
    for (const std::string_view shares : {"[0.0099, 0.3]", "[0.01, 0.3001]"}) {
        Restart();
        const auto& wild = Build(fmt::format("Witness: {{number: 1, shares: {}}}", shares)).Require<Witness>();
        // Index 5 is the 9 of 0.0099 in the first text and a comma in the second. The refused
        // number falls back to 0.2, and the one beside it keeps what was given.
        EXPECT_EQ(wild.mShares, shares[5] == '9' ? Vec2(0.2f, 0.3f) : Vec2(0.01f, 0.2f)) << shares;
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("but it must be 0.01 to 0.3"))) << shares;
    }
}

TEST_F(SceneTest, ASceneValueCanBeOverriddenBeforeAnythingWakes) {
    content.Write("Scene.yaml", "children: [{name: A, Witness: {number: 1, friend: .}}]");
    // A misspelt field, a name that nothing has, a value that is no number, and a text with
    // neither a dot nor a value. Each must refuse the load as a whole.
    for (const std::string bad : {"Witness.numbr=2", "Nobody.number=2", "Witness.number=x", "number"}) {
        // Passes the one string as a list of length 1 without a copy; it lives in the loop
        // variable, which outlasts the call.
        EXPECT_THROW(Scene::Current().Load("Scene", {&bad, 1}), ContentError) << bad;
    }
    Scene::Current().Load("Scene", std::vector<std::string>{"Witness.number=9"});
    // The friend is the object itself, so A reports its own number: 9 shows that the override
    // replaced the 1 from the file before Awake ran. The diary was not emptied before, so the four
    // refused loads woke nothing.
    EXPECT_THAT(TakeDiary(), ElementsAre("A awake with 9", "A enable"));
}
