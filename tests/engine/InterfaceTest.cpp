/*
 * Checks the interface from layout to input: where templates place rectangles, what gets painted,
 * and which object a tap, swipe or wheel reaches. The Interface fixture sets up a screen, a camera
 * and canvases; Show adds a template and runs a frame so that its layout settles. Input is queued
 * and followed by a frame for each step, as a player's would arrive, and clicks are gathered as
 * names in heard. Painting goes into a Recorder, which keeps quads with their clips instead of
 * drawing them.
 */
#include "engine/core/Device.h"
#include "engine/input/Input.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecycleList.h"
#include "support/Sandbox.h"

using namespace engine;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Pointwise;

namespace {

/// Left, bottom, right, top.
using Sides = std::array<float, 4>;

Sides SidesOf(const Rect& rect) {
    return {rect.min.x, rect.min.y, rect.max.x, rect.max.y};
}

// An object without a rectangle on screen makes value throw, which fails the test.
Sides OnScreen(const SceneObject* object) {
    return SidesOf(ScreenRectOf(*object).value());
}

auto At(float left, float bottom, float right, float top) {
    return Pointwise(FloatNear(0.05f), Sides{left, bottom, right, top});
}

// The clip in force is stored along with each quad, so clips[i] belongs to quads[i].
struct Recorder final : Painter {
    void Draw(const Quad& quad) override {
        quads.push_back(quad);
        clips.push_back(clip);
    }
    void DrawModels(const SceneObject&) override {}
    void SetClip(std::optional<Rect> rect) override { clip = rect; }

    std::vector<Quad> quads;
    std::vector<std::optional<Rect>> clips;
    std::optional<Rect> clip;
};

/// A screen canvas of 750 by 1000 pixels, so that a pixel is a unit.
struct Interface : testing::Test, Tracked {
    Interface() {
        // The screen is set before the canvases are built, since they take their size from it.
        Device::Current().screen = {750, 1000};
        stage = &sandbox.Build(R"(
layer: 5
children:
  - {name: Eye, position: [0, 100, 0], Camera: {layers: [5], order: 1}}
  - {name: Screen, Canvas: {camera: Eye}}
  - {name: Above, Canvas: {camera: Eye, order: 1}})");
        canvas = &stage->Find("Screen")->Require<Canvas>();
    }

    SceneObject& Show(std::string_view yaml) {
        SceneObject& object = sandbox.Build(yaml, &canvas->Object());
        sandbox.Frame();
        return object;
    }

    void MoveTo(Vec2 position) {
        Input::Current().QueueMove(position);
        sandbox.Frame();
    }
    void Hold(bool down) {
        Input::Current().QueueButton(down);
        sandbox.Frame();
    }
    // The pointer moves in five steps, one in each frame, so drags and their speed can be
    // followed. A tap takes the same path with no distance.
    void Swipe(Vec2 from, Vec2 to) {
        MoveTo(from);
        Hold(true);
        for (int step = 1; step <= 5; ++step) MoveTo(Lerp(from, to, step / 5.f));
        Hold(false);
    }
    void Tap(Vec2 position) { Swipe(position, position); }

    void NoteClicks(SceneObject& root) {
        for (Button* button : root.GetAllInChildren<Button>()) {
            // The listener is tied to the fixture and holds the button by pointer, so the button
            // has to exist when it is clicked.
            button->OnClick.Add(this, [=, this] { heard.push_back(button->Object().Name()); });
        }
    }
    // Empties the list as it reads it, so each check sees only what came after the last one.
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    Recorder Paint() const {
        Recorder recorder;
        canvas->Paint(recorder, *canvas->Viewer());
        return recorder;
    }
    // Spans from the lower left corner of one quad to the upper right of the other; given the same
    // quad twice it measures that quad.
    Sides Covered(const Quad& from, const Quad& to) const {
        const Camera& eye = *canvas->Viewer();
        return SidesOf({eye.WorldToScreen(from.corners[0]), eye.WorldToScreen(to.corners[2])});
    }

    Sandbox sandbox;
    SceneObject* stage;
    Canvas* canvas;
    std::vector<std::string> heard;
};

// Margins count as left, bottom, right, top, so [1, 2, 3, 4] ends at 750 - 3 = 747 and 1000 - 4 =
// 996. With the anchor on the right and the pivot in the centre, the position of -10 puts the
// middle at 740, and a width of 40 reaches from 720 to 760, beyond the screen. Four anchor numbers
// are fractions of the parent: [0.5, 0, 1, 0.25] covers its right half and lowest quarter.
TEST_F(Interface, TemplatesPlaceRectangles) {
    const std::pair<std::string_view, Sides> cases[] = {
        {"LayoutRect: {size: [200, 100]}", {275, 450, 475, 550}},
        {"Image: {}", {0, 0, 750, 1000}},
        {"LayoutRect: {margin: [1, 2, 3, 4]}", {1, 2, 747, 996}},
        {"LayoutRect: {anchor: top-left, size: 100, margin: 20}", {20, 880, 120, 980}},
        {"LayoutRect: {anchor: stretch-bottom, size: 90, margin: {left: 50}}", {50, 0, 750, 90}},
        {"{position: [-10, 5, 0], LayoutRect: {anchor: right, pivot: center, size: 40}}", {720, 485, 760, 525}},
        {"LayoutRect: {anchor: [0.5, 0, 1, 0.25]}", {375, 0, 750, 250}},
    };
    for (const auto& [yaml, sides] : cases) {
        EXPECT_THAT(OnScreen(&Show(yaml)), Pointwise(FloatNear(0.05f), sides)) << yaml;
    }
    // A place that is not known leaves the rectangle stretched over its parent.
    EXPECT_THAT(OnScreen(&Show("LayoutRect: {anchor: upstairs}")), Pointwise(FloatNear(0.05f), Sides{0, 0, 750, 1000}));
    EXPECT_THAT(sandbox.log.TakeErrors(), ElementsAre(testing::HasSubstr("Test.yaml:1: expected [x, y] or a place such "
                                                                         "as center, left or top-right, not upstairs; "
                                                                         "the default is used")));
}

TEST_F(Interface, ASizeOutsideWhatItsUseAllowsIsNamedAndTheWidgetIsShownWithItsDefault) {
    struct Case {
        std::string_view yaml;
        std::string_view error;
        Sides sides;
    };
    const Case cases[] = {
        // Without a size the rectangle stretches over its parent.
        {"Image: {}\nLayoutRect:\n  size: [-200, 100]",
         "Test.yaml:3: size holds a value that is not at least 0",
         {0, 0, 750, 1000}},
        // Two squares of 100 side by side, with no room between them.
        {"LayoutRect: {size: [300, 50]}\nLayoutGroup:\n  fit: Width\n  spacing: -40\n"
         "children: [{LayoutRect: {size: 100}}, {LayoutRect: {size: 100}}]",
         "Test.yaml:4: spacing is -40, but it must be at least 0",
         {275, 475, 475, 525}},
        // A text of a million units would shrink a unit at a time to fit; at its usual 30 it fits at once.
        {"LayoutRect: {size: [600, 60]}\nLabel:\n  text: Wait\n  size: 1000000\n  fit: Height",
         "Test.yaml:4: size is 1000000, but it must be 0 to 1000",
         {75, 485, 675, 515}},
    };
    for (const auto& [yaml, error, sides] : cases) {
        SceneObject& shown = Show(yaml);
        EXPECT_THAT(sandbox.log.TakeErrors(), ElementsAre(testing::HasSubstr(error))) << yaml;
        EXPECT_THAT(OnScreen(&shown), Pointwise(FloatNear(0.05f), sides)) << yaml;
        // Removed so that it does not share the canvas with the next case.
        shown.Destroy();
    }
    // A bar filled beyond its end shows as a whole one.
    EXPECT_FALSE(Show("Image: {fill: 1.5}").Require<Image>().IsFilled());
    EXPECT_THAT(sandbox.log.TakeErrors(), ElementsAre(testing::HasSubstr("fill is 1.5, but it must be 0 to 1")));
}

TEST_F(Interface, AMovedRectangleKeepsItsOffsetWhenItsAnchorMoves) {
    SceneObject& group = Show("children: [{name: Badge, LayoutRect: {anchor: top-right, size: 100}}]");
    SceneObject* badge = group.Find("Badge");
    // Top-right with a size of 100 is 650 to 750 across; the shift makes it 600 to 700. A copy
    // must take over the shift as well.
    badge->SetLocalPosition(badge->LocalPosition() - Vec3(50, 0, 0));
    EXPECT_THAT(OnScreen(&SceneObject::Instantiate(*badge, &group)), At(600, 900, 700, 1000));

    // The group is off while the screen changes and must catch up as soon as it is shown, without
    // a frame in between. At half the width a unit is half a pixel, so the badge is 50 pixels wide
    // and its shift 25: 375 - 25 - 50 = 300.
    group.SetActive(false);
    Device::Current().screen = {375, 800};
    sandbox.Frame();
    group.SetActive(true);
    EXPECT_THAT(OnScreen(badge), At(300, 750, 350, 800));

    // Insets are given in units: 100 and 20 become 50 and 10 pixels, and what is anchored to the
    // top moves down by 10.
    canvas->SetInsets({.bottom = 100, .top = 20});
    EXPECT_THAT(OnScreen(&canvas->Object()), At(0, 50, 375, 790));
    EXPECT_THAT(OnScreen(badge), At(300, 740, 350, 790));
}

// The window is built without a canvas and so without a size to fill. The bar at the top centre
// shows that the new parent's size has reached the children, with no frame run after the move.
TEST_F(Interface, AWindowMadeElsewhereFillsTheCanvasItIsMovedTo) {
    SceneObject& window = sandbox.Build("{Image: {}, children: [{name: Bar, LayoutRect: {anchor: top, size: 50}}]}");
    window.SetParent(&canvas->Object(), Keep::Local);
    EXPECT_THAT(OnScreen(window.Find("Bar")), At(350, 950, 400, 1000));
}

TEST_F(Interface, NestedGroupsSettleWithinTheFrame) {
    SceneObject& card = Show(R"(
LayoutRect: {anchor: top-left, size: [300, 0]}
LayoutGroup: {kind: Column, fit: Height, padding: 10, spacing: 20, align: top-left}
children:
  - {name: Text, Label: {text: 医院, size: 40, lineSpacing: 1.5, fit: Height}}
  - name: Row
    LayoutRect: {anchor: stretch-x, size: 50}
    LayoutGroup: {spacing: 10}
    children: [{name: Icon, LayoutRect: {size: 30}}, {name: Rest, Image: {}}]
  - name: Grid
    LayoutGroup: {kind: Grid, fit: Height, spacing: 10, align: left}
    children: [{LayoutRect: {size: [120, 40]}, each: [{}, {}, {name: Third}]}]
  - {name: Corner, LayoutRect: {anchor: bottom-right, size: 10, ignoreLayout: true}})");
    // From the top: padding 10, a text line of 40, spacing 20, the row of 50, spacing 20, the grid
    // of 90 and padding 10 make 240. The grid has 280 units of width, enough for two cells of 120
    // with a gap of 10, so the third starts a second row.
    EXPECT_THAT(OnScreen(&card), At(0, 760, 300, 1000));
    EXPECT_THAT(OnScreen(card.Find("Row/Icon")), At(10, 890, 40, 920));
    EXPECT_THAT(OnScreen(card.Find("Row/Rest")), At(50, 880, 290, 930));
    EXPECT_THAT(OnScreen(card.Find("Grid/Third")), At(10, 770, 130, 810));

    // Eight signs of 40 need 320 units and break into two lines, 40 + 60 = 100 high. The hidden
    // icon gives its room to Rest, and the hidden grid takes its spacing along. Corner is left out
    // of the column but still follows the card's new lower edge.
    card.Find("Text")->Require<Label>().SetText("医院医院医院医院");
    card.Find("Row/Icon")->SetActive(false);
    card.Find("Grid")->SetActive(false);
    sandbox.Frame();
    EXPECT_THAT(OnScreen(card.Find("Row/Rest")), At(10, 820, 290, 870));
    EXPECT_THAT(OnScreen(card.Find("Corner")), At(290, 810, 300, 820));
}

TEST_F(Interface, OnlyTheTopmostTargetTakesATap) {
    SceneObject& window = Show(R"(
children:
  - {name: Backdrop, Image: {color: "00000000"}, Button: {}}
  - {name: Buy, LayoutRect: {size: 200}, Button: {}, children: [{Image: {}}]}
  - {name: Grey, LayoutRect: {anchor: top, size: 200}, Image: {}, Button: {interactable: false}}
  - {LayoutRect: {anchor: bottom, size: 200}, Clip: {},
     children: [{name: Clipped, LayoutRect: {size: 400}, Image: {}, Button: {}}]}
  - {name: Decoration, Image: {}})");
    NoteClicks(window);
    // At 500 the image below Buy takes the tap for its button, and Decoration above it lets taps
    // through. At 900 the disabled button swallows the tap without a click, and nothing behind it
    // hears one. At 250 the tap is within Clipped, which reaches up to 300, but outside the clip
    // that ends at 200, so the wholly transparent Backdrop gets it.
    for (const float y : {500, 900, 100, 250}) Tap({375, y});
    EXPECT_THAT(Heard(), ElementsAre("Buy", "Clipped", "Backdrop"));

    // Buy ends at 600: a release at 700 is no click, while a movement of 80 that stays on the
    // button still is.
    Swipe({375, 500}, {375, 700});
    EXPECT_THAT(Heard(), IsEmpty());
    Swipe({375, 500}, {375, 580});
    EXPECT_THAT(Heard(), ElementsAre("Buy"));

    SceneObject& cover = sandbox.Build("Image: {target: true}", stage->Find("Above"));
    // The topmost comes first: the canvas Above has the higher order.
    EXPECT_THAT(RaycastInterface({10, 10}), ElementsAre(&cover, window.Find("Backdrop")));
}

TEST_F(Interface, APanelInTheWorldIsHitThroughTheMainCameraAndUnderTheScreen) {
    sandbox.Build("{position: [0, 10, 0], rotation: [90, 0, 0], Camera: {main: true}}");
    SceneObject& panel =
        sandbox.Build(R"({name: Panel, layer: 5, position: [1, 0, 2], rotation: [90, 0, 0], scale: 0.01,
        Canvas: {order: 9}, LayoutRect: {size: 100}, Image: {}, Button: {}})");
    // The panel is 100 * 0.01 = 1 unit wide and covers 100 pixels, so its place at (1, 2) is 100
    // right of and 200 above the screen's middle: (475, 700).
    EXPECT_THAT(OnScreen(&panel), At(425, 650, 525, 750));
    EXPECT_EQ(PressTargetAt({430, 740}), &panel);
    EXPECT_EQ(PressTargetAt({420, 740}), nullptr);
    // The screen canvas covers the panel even though the panel has the higher order of 9.
    Show("Image: {target: true}");
    EXPECT_EQ(PressTargetAt({430, 740}), nullptr);
}

TEST_F(Interface, PointerEventsComeInOrderAndCountClicks) {
    auto& trigger = Show("{LayoutRect: {size: 200}, Image: {target: true}, EventTrigger: {}}").Require<EventTrigger>();
    int kind = 0;
    // The names must stand in the order of PointerEventKind, because the running number is cast to
    // it. Only click has a placeholder; for the others the count is passed but not printed.
    for (const char* name : {"enter", "exit", "down", "up", "click{}", "begin", "drag", "end"}) {
        trigger.On(static_cast<PointerEventKind>(kind++)).Add(this, [=, this](const PointerEvent& event) {
            heard.push_back(fmt::format(fmt::runtime(name), event.clickCount));
        });
    }
    Tap({375, 500});
    // Five pixels are too few for a drag, and the tap comes soon enough to count as the second
    // click.
    Swipe({375, 500}, {380, 500});
    EXPECT_THAT(Heard(), ElementsAre("enter", "down", "up", "click1", "down", "up", "click2"));

    // After a second the count starts again at 1. There is no second enter, as the pointer has not
    // left.
    sandbox.Wait(1s);
    Tap({375, 500});
    EXPECT_THAT(Heard(), ElementsAre("down", "up", "click1"));

    // The drag belongs to the object that was pressed, even outside it. The release there brings
    // up and end, but no click.
    Hold(true);
    MoveTo({375, 700});
    Hold(false);
    EXPECT_THAT(Heard(), ElementsAre("down", "exit", "begin", "drag", "up", "end"));
}

TEST_F(Interface, APressThatTheFocusInterruptsIsNoClick) {
    NoteClicks(Show("{name: Buy, Image: {}, Button: {}}"));
    MoveTo({375, 500});
    Hold(true);
    // Losing the focus ends the press, and getting it back does not resume it, so the later
    // release has no press to go with.
    Runtime::Current().SetFocus(false);
    Runtime::Current().SetFocus(true);
    sandbox.Frame();
    EXPECT_FALSE(Input::Current().Held());
    Hold(false);
    EXPECT_THAT(Heard(), IsEmpty());
    Tap({375, 500});
    EXPECT_THAT(Heard(), ElementsAre("Buy"));
}

TEST_F(Interface, AnInnerCanvasTakesTapsInItsOwnOrderWhileItsLayerIsShown) {
    SceneObject& window = Show(R"(
children:
  - {name: Raised, layer: 5, Canvas: {order: 2}, LayoutRect: {size: 200}, Image: {}, Button: {}}
  - {name: Cover, Image: {}, Button: {}})");
    NoteClicks(window);
    Tap({375, 500});
    // The camera draws only layer 5, so on layer 6 the raised button is not seen and the tap goes
    // to Cover. Before that its canvas order outweighs its earlier place in the scene.
    window.Find("Raised")->SetLayer(6);
    Tap({375, 500});
    EXPECT_THAT(Heard(), ElementsAre("Raised", "Cover"));
}

TEST_F(Interface, AButtonMayFailOrDestroyItselfInItsClick) {
    SceneObject& object = Show("{Image: {}, Button: {}}");
    object.Require<Button>().OnClick.Add(this, [&] {
        // The button is gone while its own signal is still running, and then the listener throws.
        // The object must not be used after this line; the second tap only shows that input goes
        // on without it.
        object.DestroyNow();
        throw std::runtime_error("out of order");
    });
    Tap({375, 500});
    Tap({100, 100});
    EXPECT_THAT(sandbox.log.TakeErrors(), ElementsAre(testing::HasSubstr("out of order")));
}

TEST_F(Interface, AScrollViewFollowsDragFlingAndWheelInsteadOfClicking) {
    SceneObject& object = Show(R"(
LayoutRect: {size: 400}
ScrollView: {content: Long}
children: [{name: Long, LayoutRect: {anchor: stretch-x, size: 1000}, Image: {}, Button: {}}])");
    const auto& scroll = object.Require<ScrollView>();
    NoteClicks(object);
    // The offset is more than the 100 pixels dragged because the fling has already begun, and over
    // the next seconds it runs on.
    Swipe({375, 400}, {375, 500});
    EXPECT_NEAR(scroll.Offset(), 120, 10);
    sandbox.Wait(3s);
    EXPECT_NEAR(scroll.Offset(), 480, 40);

    // The wheel turns while the button is held, and the content moves under the press, so its
    // release is no click. The offset stops at 1000 - 400 = 600, with the content's lower end on
    // the view's lower edge at 300.
    Hold(true);
    Input::Current().QueueWheel(-20);
    sandbox.Frame();
    Hold(false);
    EXPECT_THAT(OnScreen(object.Find("Long")), At(175, 300, 575, 1300));
    EXPECT_THAT(Heard(), IsEmpty());

    Tap({375, 400});
    EXPECT_THAT(Heard(), ElementsAre("Long"));
    // Content shorter than the view has nothing to scroll, so it goes back to the top edge at 700.
    object.Find("Long")->Require<LayoutRect>().SetHeight(100);
    sandbox.Frame();
    EXPECT_THAT(OnScreen(object.Find("Long")), At(175, 600, 575, 700));
}

TEST_F(Interface, ASidewaysFlingEndsAtAPress) {
    SceneObject& object = Show(R"(
LayoutRect: {size: 400}
ScrollView: {content: Wide, horizontal: true}
children: [{name: Wide, LayoutRect: {anchor: stretch-y, size: 3000}}])");
    const auto& scroll = object.Require<ScrollView>();
    Swipe({500, 500}, {400, 500});
    // The press stops the fling at once. The second of waiting shows that the content stays where
    // it was stopped.
    Hold(true);
    const float stopped = scroll.Offset();
    sandbox.Wait(1s);
    EXPECT_NEAR(stopped, 120, 10);
    EXPECT_THAT(OnScreen(object.Find("Wide")), At(175 - stopped, 300, 3175 - stopped, 700));
}

struct NumberView : ItemView {
    using ItemView::ItemView;
    void SetData(int number) { Root().Require<Label>().SetText(std::to_string(number)); }
};

TEST_F(Interface, AGridShowsManyItemsWithFewViews) {
    sandbox.content.Write("Cell.yaml", "{LayoutRect: {anchor: stretch-x, size: 90}, Label: {}}");
    SceneObject& object = Show("LayoutRect: {anchor: bottom-left, size: [230, 200]}");
    // Lists the labels in scene order, which must match the order of the items although views are
    // used again.
    const auto inSight = [&] {
        std::string texts;
        for (const Label* label : object.GetAllInChildren<Label>()) texts += label->Text() + " ";
        return texts;
    };
    auto& list = object.Add<ListAdapter<int, NumberView>>();
    list.SetParams(
        {.item = Resources::Load<Template>("Cell"), .columns = 2, .spacing = 10, .padding = {10, 0, 10, 10}});
    list.Initialized.Add(this, [&] { heard.push_back(inSight()); });
    std::vector<int> numbers;
    for (int number = 0; number < 101; ++number) numbers.push_back(number);
    list.SetItems(numbers);
    // The first views are made only once time passes, and Initialized comes after they are filled.
    EXPECT_FALSE(list.IsInitialized());
    sandbox.Wait(0.1s);
    EXPECT_THAT(Heard(), ElementsAre("0 1 2 3 "));
    // The width of 230 less paddings and spacing leaves two columns of 100. A row takes 90 + 10,
    // so below the top padding two rows fit in 200, and item 3 starts at 10 + 100 + 10 = 120 and
    // ends at the lower edge.
    EXPECT_THAT(OnScreen(&object.GetAllInChildren<Label>()[3]->Object()), At(120, 0, 220, 90));

    auto& scroll = object.Require<ScrollView>();
    list.ScrollTo(40);
    // Fifty units back, the row of 38 comes partly into sight while the row of 42 is still partly
    // seen. Three rows are the most that can show at once, which takes six views.
    scroll.ScrollTo(scroll.Offset() - 50);
    EXPECT_EQ(inSight(), "38 39 40 41 42 43 ");
    list.ScrollTo(100);
    EXPECT_EQ(inSight(), "98 99 100 ");

    list.SetItems({7, 8, 9});
    EXPECT_EQ(inSight(), "7 8 9 ");
    // The six views are kept for later use though only three of them show.
    EXPECT_EQ(scroll.Content().Object().ChildCount(), 6);
    list.SetItems({});
    EXPECT_EQ(inSight(), "");
}

struct LabelledView : ItemView {
    // Requires its label when it is built, so a cell without one fails before SetData is reached.
    explicit LabelledView(SceneObject& root) : ItemView(root), mLabel(&root.Require<Label>()) {}
    void SetData(int number) { mLabel->SetText(std::to_string(number)); }
    Handle<Label> mLabel;
};

/// A path in the scene names no file: what an item lacks is told by the item's own.
TEST_F(Interface, AListItemThatCannotBeShownIsNamedByItsFile) {
    const struct {
        const char* cell;
        float spacing;
        const char* fault;
    } cases[] = {
        {"{LayoutRect: {anchor: stretch-x, size: 90}}", 0, "has no Label"},
        {"{Label: {}}", 12, "has no height"},
        {"{LayoutRect: {anchor: stretch-x, size: 0.5}, Label: {}}", 0,
         "is 0.5 high with its spacing, but it must be at least 1"},
    };
    for (const auto& [cell, spacing, fault] : cases) {
        sandbox.content.Write("Cell.yaml", cell);
        SceneObject& object = Show("LayoutRect: {anchor: bottom-left, size: [230, 200]}");
        auto& list = object.Add<ListAdapter<int, LabelledView>>();
        // Read from the file itself, which each round has just rewritten under the same name.
        list.SetParams({.item = Template::Load(*Resources::Read("Cell", ".yaml")), .spacing = spacing});
        list.SetItems({1, 2});
        sandbox.Wait(0.1s);
        const std::vector<std::string> errors = sandbox.log.TakeErrors();
        // Each also passes on an empty list, so the list is first shown to hold something.
        EXPECT_FALSE(errors.empty()) << cell;
        EXPECT_THAT(errors,
                    testing::Each(testing::AllOf(testing::HasSubstr(": Cell.yaml: "), testing::HasSubstr(fault))))
            << cell;
    }
}

TEST_F(Interface, AFilledBarKeepsItsRoundEnds) {
    sandbox.content.Write("Pill.svg", R"(<svg width="50" height="50" data-slice="20 20 20 20"></svg>)");
    auto& bar = Show("{LayoutRect: {anchor: bottom-left, size: [400, 20]}, Image: {sprite: Pill, fill: 0.25}}")
                    .Require<Image>();
    // A quarter of 400 is 100 pixels. The slices of 20 at top and bottom do not fit into a height
    // of 20 and shrink to 10. The last quad ends at 100 with the picture's far corner, uv 1, so
    // the filled part ends round instead of being cut off.
    const auto quads = Paint().quads;
    EXPECT_THAT(Covered(quads.front(), quads.front()), At(0, 0, 10, 10));
    EXPECT_THAT(Covered(quads.back(), quads.back()), At(90, 10, 100, 20));
    EXPECT_EQ(quads.back().uv[2], Vec2(1));

    // A fill that is not a number paints nothing and spreads no such values into the quads.
    bar.SetFillAmount(NAN);
    EXPECT_THAT(Paint().quads, IsEmpty());
}

TEST_F(Interface, PicturesFollowThePixelDensityButNotAPopUpsScale) {
    sandbox.content.Write("Icon.svg", R"(<svg width="20" height="10"></svg>)");
    SceneObject& icon = Show("{LayoutRect: {size: 100}, Image: {sprite: Icon, keepAspect: true}}");
    const auto pixels = [&] { return std::get<SpritePicture>(Paint().quads.at(0).picture).pixels; };
    // The picture of 2 to 1 fits into the square of 100 as 100 by 50. A pop-up that grows or
    // shrinks must keep asking for this one size; only a denser screen, with two pixels to a unit,
    // asks for 200 by 100.
    for (const float scale : {0.1f, 0.7f, 1.15f, 1.f}) {
        icon.SetLocalScale(Vec3(scale));
        EXPECT_EQ(pixels(), IVec2(100, 50));
    }
    Device::Current().screen = {1500, 2000};
    sandbox.Frame();
    EXPECT_EQ(pixels(), IVec2(200, 100));
}

/// A screen of windows whose layer a slip has lost shows nothing, and only the log can say why.
TEST_F(Interface, ACanvasOnALayerThatItsCameraDoesNotDrawIsNamed) {
    sandbox.Build(
        "children: [{name: Eye, Camera: {layers: [3]}}, {name: Seen, layer: 3, Canvas: {camera: Eye}}, "
        "{name: Lost, Canvas: {camera: Eye}}]");
    EXPECT_THAT(
        sandbox.log.TakeErrors(),
        ElementsAre("Test/Lost is on layer 0, which its camera Test/Eye does not draw, so it is neither seen nor "
                    "tapped"));
}

TEST_F(Interface, GroupsFadeClipAndGreyWhatIsBelowThem) {
    Show(R"(
children:
  - {LayoutRect: {size: 100}, Clip: {}, AlphaGroup: {alpha: 0.5},
     children: [{Image: {color: 00FF00}, Button: {interactable: false, disabledColor: 0000FF}}]}
  - {Image: {color: FF0000}})");
    const Recorder picture = Paint();
    ASSERT_EQ(picture.quads.size(), 2u);
    // The disabled colour takes the place of the image's green, and the group halves its alpha.
    // Neither the clip nor the fade may carry over to the sibling painted next.
    EXPECT_EQ(picture.quads[0].color, (Color{0, 0, 1, 0.5f}));
    EXPECT_THAT(SidesOf(picture.clips[0].value()), At(325, 450, 425, 550));
    EXPECT_EQ(picture.quads[1].color, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(picture.clips[1]);
}

TEST_F(Interface, AButtonDipsOnlyWhileItIsHeld) {
    Show("{LayoutRect: {anchor: bottom-left, size: [200, 100]}, Image: {}, Button: {}}");
    const auto shown = [&] {
        const Quad face = Paint().quads.at(0);
        return Covered(face, face);
    };
    MoveTo({50, 50});
    Hold(true);
    // The held face shrinks to 96 percent, 192 by 96, and sinks by 3, so it spans -1 to 95 in
    // height. Leaving the button restores it although the pointer is still down.
    EXPECT_THAT(shown(), At(4, -1, 196, 95));
    MoveTo({500, 50});
    EXPECT_THAT(shown(), At(0, 0, 200, 100));
}

}  // namespace
