#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "support/Sandbox.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Diary = std::vector<std::string>;

Diary TakeDiary() {
    return std::exchange(RunLocal<Diary>(), {});
}

/// Notes every call it gets, and runs `onUpdate` and `onDestroy`.
struct Witness : Component {
    Handle<Witness> mFriend;
    std::vector<Handle<SceneObject>> mPlaces;
    Color mColor;
    int mNumber = 0;
    int mCount = 3;
    int mTurns = 4;
    OrderedMap<std::string, int> mCaps;
    std::vector<double> mPrices{1, 2};
    Vec2 mSpan{1};
    std::optional<float> mDelay;
    Vec2 mShares{0.2f};
    std::function<void()> onUpdate, onDestroy;

    static void Describe(Fields<Witness>& fields) {
        fields.Optional("friend", &Witness::mFriend);
        fields.Optional("places", &Witness::mPlaces);
        fields.Optional("color", &Witness::mColor);
        fields.Required("number", &Witness::mNumber);
        fields.Optional("count", &Witness::mCount, Between(1, 10));
        fields.Optional("turns", &Witness::mTurns);
        fields.Optional("caps", &Witness::mCaps);
        fields.Optional("prices", &Witness::mPrices, AtLeast(0));
        fields.Optional("span", &Witness::mSpan, Between(0, 5));
        fields.Optional("delay", &Witness::mDelay, Between(0, 60));
        fields.Optional("shares", &Witness::mShares, Between(0.01, 0.3));
    }

    void Note(std::string_view call) { RunLocal<Diary>().push_back(fmt::format("{} {}", Object().Name(), call)); }
    void Awake() override { Note(mFriend ? fmt::format("awake with {}", mFriend->mNumber) : "awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override {
        Note("destroy");
        if (onDestroy) onDestroy();
    }
    void OnFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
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
        fields.Required("badge", &Holder::mBadge);
        fields.Optional("witness", &Holder::mWitness);
    }
};

struct SceneTest : testing::Test, Sandbox {
    SceneTest() {
        components->Add<Witness>();
        components->Add<Badge>();
        components->Add<Holder>();
    }
};

Routine NoteAfter(Witness& witness, Wait wait, std::string text) {
    co_await wait;
    witness.Note(text);
}

Routine FailLater() {
    co_await NextFrame();
    throw std::runtime_error("broken");
}

}  // namespace

TEST_F(SceneTest, AnInstanceIsBoundBeforeItWakesAndAnInactiveObjectWakesWhenActivated) {
    SceneObject& root = Build(R"(
name: A
Witness: {number: 1, friend: B}
children: [{name: B, active: false, Witness: {number: 2}}])");
    EXPECT_THAT(TakeDiary(), ElementsAre("A awake with 2", "A enable"));

    root.Child(0).SetActive(true);
    Frame();
    EXPECT_THAT(TakeDiary(), ElementsAre("B awake", "B enable", "A start", "B start"));

    const Handle<Witness> child = root.Child(0).Get<Witness>();
    root.Destroy();
    EXPECT_TRUE(child);
    Frame();
    EXPECT_THAT(TakeDiary(), ElementsAre("A disable", "B disable", "A destroy", "B destroy"));
    EXPECT_FALSE(child);
    EXPECT_THROW(child->Note("too late"), std::logic_error);
    EXPECT_EQ(Scene::Current().ObjectCount(), 0);
}

TEST_F(SceneTest, AFrameGoesOnAfterAComponentFailsOrDestroysItself) {
    auto& failing = SceneObject::Create("Failing").Add<Witness>();
    auto& leaving = SceneObject::Create("Leaving").Add<Witness>();
    auto& last = SceneObject::Create("Last").Add<Witness>();
    failing.onUpdate = [] { throw std::runtime_error("broken"); };
    leaving.onUpdate = [&] {
        leaving.Object().DestroyNow();
        leaving.Note("still here");
    };
    last.onUpdate = [&] { last.Note("update"); };

    Frame();
    EXPECT_THAT(TakeDiary(), testing::IsSupersetOf({"Leaving destroy", "Leaving still here", "Last update"}));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Exception in Witness: broken"));

    // The same failure in every frame is one line; another one is a line of its own.
    Frame();
    Frame();
    EXPECT_THAT(TakeDiary(), ElementsAre("Last update", "Last update"));
    failing.onUpdate = [] { throw std::runtime_error("broken again"); };
    Frame();
    Frame();
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Exception in Witness: broken again"));
}

TEST_F(SceneTest, AChildThatItsDyingParentHandsOnLivesOn) {
    SceneObject& parent = Build("{name: A, Witness: {number: 1}, children: [{name: B, Witness: {number: 2}}]}");
    parent.Require<Witness>().onDestroy = [&] { parent.Child(0).SetParent(nullptr); };
    TakeDiary();
    parent.DestroyNow();
    EXPECT_THAT(TakeDiary(), ElementsAre("A disable", "B disable", "A destroy", "B enable"));
}

TEST_F(SceneTest, FocusNoticesAlternateAndLongFramesAreCapped) {
    SceneObject::Create("A").Add<Witness>();
    TakeDiary();
    for (const bool focused : {true, false, false, true}) Runtime::Current().SetFocus(focused);
    EXPECT_THAT(TakeDiary(), ElementsAre("A blur", "A focus"));

    Time::SetScale(3);
    Frame(10);
    EXPECT_NEAR(Time::Now(), 1, 1e-9);
}

TEST_F(SceneTest, AQuickTapIsSeenAsAPressAndThenARelease) {
    Input& input = Input::Current();
    input.QueueButton(true);
    input.QueueButton(false);
    Frame();
    EXPECT_TRUE(input.Pressed() && input.Held() && !input.Released());
    Frame();
    EXPECT_TRUE(!input.Pressed() && !input.Held() && input.Released());
}

TEST_F(SceneTest, TransformsAreLeftHandedAndSurviveAChangeOfParent) {
    SceneObject& parent =
        Build("{position: [1, 0, 0], rotation: [0, 90, 0], scale: 2, children: [{position: [0, 0, 1]}]}");
    SceneObject& child = parent.Child(0);
    EXPECT_LT(Distance(child.Position(), Vec3(3, 0, 0)), 1e-5f);

    parent.SetLocalPosition({0, 1, 0});
    child.SetParent(nullptr);
    EXPECT_LT(Distance(child.LocalPosition(), Vec3(2, 1, 0)), 1e-5f);
    EXPECT_LT(Distance(child.Forward(), kRight), 1e-5f);
    EXPECT_EQ(child.LocalScale(), Vec3(2));
    EXPECT_THROW(parent.SetParent(&parent), std::logic_error);

    EXPECT_LT(Distance(ToEuler(FromEuler({48, -22, 10})), Vec3(48, 338, 10)), 1e-3f);
}

TEST_F(SceneTest, RoutinesResumeInTheirPhaseAndStopWithTheirObjectButDelayedCallsDoNot) {
    auto& witness = SceneObject::Create("A").Add<Witness>();
    Frame();
    TakeDiary();
    witness.StartRoutine(NoteAfter(witness, EndOfFrame(), "end"));
    witness.StartRoutine(NoteAfter(witness, NextFrame(), "next"));
    witness.StartRoutine(NoteAfter(witness, Seconds(0.1f), "tenth"));
    witness.StartRoutine(NoteAfter(witness, Seconds(1), "never"));
    witness.CallAfter(1, [&] { witness.Note("call"); });

    for (int frame = 0; frame < 5; ++frame) Frame();
    EXPECT_THAT(TakeDiary(), ElementsAre("A next", "A end"));
    Frame();
    witness.Object().SetActive(false);
    Wait(2s);
    EXPECT_THAT(TakeDiary(), ElementsAre("A tenth", "A disable", "A call"));
}

TEST_F(SceneTest, ARoutineThatStopsItselfRunsOnToItsNextWait) {
    auto& witness = SceneObject::Create("A").Add<Witness>();
    TakeDiary();
    witness.StartRoutine([](Witness& self) -> Routine {
        self.Object().SetActive(false);
        self.Object().SetActive(true);
        co_await NoteAfter(self, NextFrame(), "never");
    }(witness));
    Wait(1s);
    EXPECT_THAT(TakeDiary(), ElementsAre("A disable", "A enable", "A start"));
}

TEST_F(SceneTest, TheFailureOfAnAwaitedRoutineReachesItsCallerOrTheLog) {
    auto& witness = SceneObject::Create("A").Add<Witness>();
    witness.StartRoutine([](Witness& self) -> Routine {
        try {
            co_await FailLater();
        } catch (const std::runtime_error&) {
            self.Note("caught");
        }
        co_await FailLater();
    }(witness));
    Wait(1s);
    EXPECT_THAT(TakeDiary(), testing::Contains("A caught"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(SceneTest, IncludesTakeParamsOverridesAndCopies) {
    content.Write("Constants.yaml", "red: FF0000");
    content.Write("Props/Chair.yaml", R"(
params: {width: 2, color: 0000FF}
Witness: {number: =(width+1)*2, color: $color, places: [Seat]}
children: [{name: Seat, position: [=-width/4, 0, 0]}])");
    SceneObject& room = Build(R"(
layer: 7
children:
  - include: Props/Chair
    with: {color: $red}
    override: {Seat: {children: [{name: Cushion}]}}
    each: [{}, {name: Wide, with: {width: 4}, Witness: {friend: Chair}}])");

    const auto chairs = room.GetAllInChildren<Witness>();
    ASSERT_EQ(chairs.size(), 2u);
    EXPECT_EQ(chairs[0]->mNumber, 6);
    EXPECT_EQ(chairs[1]->mNumber, 10);
    EXPECT_EQ(chairs[1]->mColor, (Color{1, 0, 0, 1}));
    EXPECT_EQ(chairs[1]->mFriend, chairs[0]);
    EXPECT_EQ(chairs[1]->mPlaces.at(0)->LocalPosition(), Vec3(-1, 0, 0));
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
    for (int build = 0; build < 2; ++build) {
        const auto& chair = Build("include: Props/Chair").Require<Witness>();
        EXPECT_EQ(chair.mColor, Witness().mColor);
        EXPECT_THAT(chair.mPrices, ElementsAre(5));
        EXPECT_EQ(chair.mCount, 6);
    }
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Constants.yaml:2: ")));
    EXPECT_THAT([&] { Build("Witness: {number: $lost}"); },
                testing::ThrowsMessage<ContentError>(HasSubstr("the field number is required")));
}

TEST_F(SceneTest, AFaultyTemplateNamesItsFileAndLine) {
    content.Write("Loop.yaml", "include: Loop");
    content.Write("Bad.yaml", "\n\nWitness: {number: many}");
    const std::pair<const char*, const char*> cases[] = {
        {"\nWitnes: {}", "Test.yaml:2: Witnes is neither"},
        {"Witness:\n  number: 1\n  colour: FFFFFF", "Test.yaml:3: no field colour"},
        {"\nWitness:", "Test.yaml:2: the field number is required"},
        {"Witness: {number: 1, friend: Nobody}", "Test.yaml:1: there is no object Nobody"},
        {"Witness: {number: 1, friend: B}\nchildren: [{name: B}]", "Test/B has no Witness"},
        {"Witness: {number: 1, places: [B]}\nchildren: [{name: B}, {name: B}]", "B could be"},
        {"scale: $size", "no param or constant size"},
        {"name: A\nname: B", "Test.yaml:2: name is given twice"},
        {"children: [", "Test.yaml:1:"},
        {"include: Bad", "Bad.yaml:3: number is many, but it must be a whole number"},
        {"Witness:\n  number: 2147483648",
         "Test.yaml:2: number is 2147483648, but it must be -2147483648 to 2147483647"},
        {"include: Loop", "Loop.yaml:1: Loop includes itself"},
        {"include: ../Loop", "there is no template"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { Build(each.first); }, testing::ThrowsMessage<ContentError>(HasSubstr(each.second)));
    }

    // What only looks for a template gets none, and hears of its fault once however often it asks.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Resources::Find<Template>("Bad"), nullptr);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Bad.yaml:3: number is many, but it must be a whole number"));
}

TEST_F(SceneTest, AFileThatFailsIsReadOnceARunAndOneThatCannotBeReadSaysWhy) {
    content.Write("Cut.yaml", "children: [");
    EXPECT_THROW(Resources::Load<Template>("Cut"), ContentError);
    // What the run has read of a file stands, however often it is asked for.
    content.Write("Cut.yaml", "children: []");
    EXPECT_THAT([&] { Resources::Load<Template>("Cut"); },
                testing::ThrowsMessage<ContentError>(HasSubstr("Cut.yaml:1:")));

    std::filesystem::create_directories(content.Path() / "Folder.yaml");
    EXPECT_THAT([&] { Build("include: Folder"); },
                testing::ThrowsMessage<ContentError>(HasSubstr("Folder.yaml cannot be read: it is a folder")));

    // A file is read whole, so one larger than its kind allows is refused by its size, whatever kind it is.
    content.Write("Long.tsv", std::string((8 << 20) + 1, 'x'));
    EXPECT_THAT([&] { Resources::Read("Long", ".tsv"); },
                testing::ThrowsMessage<ContentError>("Long.tsv: it is larger than 8 MB"));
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
    large.resize(8 << 20, ' ');
    EXPECT_NO_THROW(Node::Parse(large.substr(0, large.size() - 1) + "]", "Large.yaml"));
    large += "]";
    EXPECT_THAT([&] { Node::Parse(large, "Large.yaml"); },
                testing::ThrowsMessage<ContentError>("Large.yaml: it is larger than 8 MB"));
}

/// The parser holds back a list in brackets that could be a key until it closes, at many times its size, so such a list
/// is stopped once it holds back too much; after a key, where it cannot be one, the same list is read as it comes.
TEST_F(SceneTest, AListInBracketsThatCouldBeAKeyIsStoppedOnceItHoldsBackTooMuch) {
    std::string values = "[0";
    for (int i = 1; i < 30'000; ++i) values += ",0";
    values += "]";
    for (const std::string& yaml : {values, "- " + values, "list:\n  - " + values}) {
        EXPECT_THAT([&] { Node::Parse(yaml, "Long.yaml"); },
                    testing::ThrowsMessage<ContentError>(HasSubstr(": a list or map in brackets that starts a line")))
            << yaml.substr(0, 12);
    }
    EXPECT_EQ(Node::Parse("values: " + values, "Long.yaml").Find("values")->Items().size(), 30'000u);
}

/// A prop that cannot be built leaves a gap in the room, not an empty room; its own file's faults refuse it alone.
TEST_F(SceneTest, AnIncludedTemplateThatCannotBeBuiltCostsOnlyTheObjectThatIncludesIt) {
    content.Write("Cut.yaml", "Witness: {number: 2}\nchildren: [");
    content.Write("Loop.yaml", "children: [{include: Loop}]");
    content.Write("Unknown.yaml", "children: [{name: Inside, Witnes: {}}]");
    content.Write("Lonely.yaml", "Witness: {number: 5, friend: Partner}");
    SceneObject& root = Build(R"(
Witness: {number: 1, friend: Kept}
children:
  - {name: Kept, Witness: {number: 3}}
  - {include: Cut, position: [1, 2, 3]}
  - {name: Looping, include: Loop}
  - {include: Nowhere}
  - {include: Unknown}
  - {include: Lonely, Witness: {number: 6}})");

    std::vector<std::string> names;
    for (const auto& child : root.Children()) names.push_back(child->Name());
    EXPECT_THAT(names, ElementsAre("Kept", "Cut", "Looping", "Nowhere", "Unknown", "Lonely"));
    EXPECT_EQ(root.Require<Witness>().mFriend->mNumber, 3);
    for (int gap = 1; gap < root.ChildCount(); ++gap) {
        EXPECT_EQ(root.Child(gap).ChildCount(), 0) << names[gap];
        EXPECT_EQ(root.Child(gap).Get<Witness>(), nullptr) << names[gap];
        EXPECT_EQ(root.Child(gap).LocalPosition(), Vec3(0)) << names[gap];
    }
    const auto lost = [](std::string_view fault, std::string_view path, int line) {
        return fmt::format(
            "{}; {} is left out wherever it is included; Test.yaml, the first template that includes "
            "it, lost it in 1 place, the first at line {}",
            fault, path, line);
    };
    EXPECT_THAT(
        log.TakeErrors(),
        ElementsAre(testing::AllOf(testing::StartsWith("Cut.yaml:2: "), testing::EndsWith(lost("", "Cut", 5))),
                    lost("Loop.yaml:1: Loop includes itself", "Loop", 6),
                    lost("Test.yaml:7: there is no template Nowhere", "Nowhere", 7),
                    lost("Unknown.yaml:1: Witnes is neither a component class nor a key of an object", "Unknown", 8),
                    lost("Lonely.yaml:1: there is no object Partner", "Lonely", 9)));
}

/// A file that cannot be built is left out wherever it is included, at the cost of one build more, not one for each
/// place; it is told once a run, with how many places lost it; and what refers into it works without it where the part
/// it names needs nothing given.
TEST_F(SceneTest, AFaultyFileIsLeftOutWhereverItIsIncludedAndToldOnce) {
    content.Write("Icon.yaml", "Badge: {}\nWitness: {number: 1, colour: FFFFFF}");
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
    EXPECT_EQ(&badge->Object(), &root.Child(0));
    EXPECT_FALSE(root.Child(0).ActiveSelf());
    EXPECT_EQ(Resources::Load<Template>("Other")->Root().Child(0).Get<Witness>(), nullptr);
    EXPECT_THAT([] { Resources::Load<Template>("Needy"); },
                testing::ThrowsMessage<ContentError>(testing::EndsWith("Needy/Icon has no Witness")));
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("Icon.yaml:2: no field colour (there are: friend, places, color, number, count, turns, "
                            "caps, prices, span, delay, shares); Icon is left out wherever it is included; Many.yaml, "
                            "the first template that includes it, lost it in 100 places, the first at line 3"));
}

/// A dialog that every window includes has its fault told once, not once for each window.
TEST_F(SceneTest, AFaultOfAFileThatManyTemplatesIncludeIsToldOnce) {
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
    const std::pair<const char*, const char*> cases[] = {
        {"position: [0, 0, x]", "position holds a value that is not a number"},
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
    const auto& kept =
        Build("Witness: {number: 1, count: 10, prices: [0, 1e300], span: [0, 5], delay: 60}").Require<Witness>();
    EXPECT_EQ(kept.mCount, 10);
    EXPECT_THAT(kept.mPrices, ElementsAre(0, 1e300));
    EXPECT_EQ(kept.mSpan, Vec2(0, 5));
    EXPECT_EQ(kept.mDelay, 60);
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());

    const auto& wild = Build(
                           "Witness:\n  number: 1\n  count: -2147483648\n  prices: [3, -1]\n  span: [1, 6]\n"
                           "  delay: -0.5")
                           .Require<Witness>();
    EXPECT_EQ(wild.mCount, 3);
    EXPECT_THAT(wild.mPrices, ElementsAre(1, 2));
    EXPECT_EQ(wild.mSpan, Vec2(1));
    EXPECT_EQ(wild.mDelay, std::nullopt);
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(HasSubstr("Test.yaml:3: count is -2147483648, but it must be 1 to 10; the default is used"),
                            HasSubstr("Test.yaml:4: prices holds a value that is not at least 0; the default is used"),
                            HasSubstr("Test.yaml:5: span holds a value that is not 0 to 5"),
                            HasSubstr("Test.yaml:6: delay is -0.5, but it must be 0 to 60")));
}

TEST_F(SceneTest, ANumberThatItsTypeCannotHoldIsNamedLikeOneOutsideItsRangeAndTheDefaultIsUsed) {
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
        {"span: [1, 1e40]", "span holds a value that is not 0 to 5"},
        {"span: abc", "span is abc, but it must be 0 to 5"},
        {"span:", "span is empty, but it must be 0 to 5"},
        {"prices: [1e400]", "prices holds a value that is not at least 0"},
        {"prices: [3, inf]", "prices holds a value that is not at least 0"},
        {"prices: [3, x]", "prices holds a value that is not at least 0"},
        {"caps: {a: 1, b: 2147483648}", "caps holds a value that is not -2147483648 to 2147483647"},
        {"caps: {a: 1, b: x}", "caps holds a value that is not a whole number"},
    };
    for (const auto& [field, fault] : cases) {
        Restart();  // Some cases are told in the same words, which a run tells once.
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
}

TEST_F(SceneTest, AWholeNumberMayBeWrittenWithAPointAnExponentOrASign) {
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

TEST_F(SceneTest, ARequiredNumberOutsideItsRangeRefusesItsTemplateByName) {
    const std::pair<const char*, const char*> cases[] = {
        {"NavSurface: {size: [0, 200]}", "Test.yaml:1: size holds a value that is not 0 to 100"},
        {"NavSurface: {size: -1}", "Test.yaml:1: size is -1, but it must be 0 to 100"},
        {"NavSurface: {size: 1e40}", "Test.yaml:1: size is 1e40, but it must be 0 to 100"},
        {"NavSurface: {size: ''}", "Test.yaml:1: size is empty, but it must be 0 to 100"},
        {"NavSurface: {size: }", "Test.yaml:1: the field size is required"},
    };
    for (const auto& [text, fault] : cases) {
        EXPECT_THAT([&] { Build(text); }, testing::ThrowsMessage<ContentError>(testing::EndsWith(fault))) << text;
    }
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

TEST_F(SceneTest, AFractionWrittenAtTheBoundsOfItsRangeIsWithinThem) {
    // As floats, 0.01 lies a little below a hundredth and 0.3 a little above three tenths.
    EXPECT_EQ(Build("Witness: {number: 1, shares: [0.01, 0.3]}").Require<Witness>().mShares, Vec2(0.01f, 0.3f));
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());

    for (const std::string_view shares : {"[0.0099, 0.3]", "[0.01, 0.3001]"}) {
        Restart();
        const auto& wild = Build(fmt::format("Witness: {{number: 1, shares: {}}}", shares)).Require<Witness>();
        EXPECT_EQ(wild.mShares, Vec2(0.2f)) << shares;
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("shares holds a value that is not 0.01 to 0.3"))) << shares;
    }
}

TEST_F(SceneTest, ASceneValueCanBeOverriddenBeforeAnythingWakes) {
    content.Write("Scene.yaml", "children: [{name: A, Witness: {number: 1, friend: .}}]");
    for (const std::string bad : {"Witness.numbr=2", "Nobody.number=2", "Witness.number=x", "number"}) {
        EXPECT_THROW(Scene::Current().Load("Scene", {&bad, 1}), ContentError) << bad;
    }
    Scene::Current().Load("Scene", std::vector<std::string>{"Witness.number=9"});
    EXPECT_THAT(TakeDiary(), ElementsAre("A awake with 9", "A enable"));
}
