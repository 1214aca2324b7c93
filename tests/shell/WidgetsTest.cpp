/*
 * Drives a joystick and a list view through whole game frames and checks where their parts lie,
 * which events they send and how they move over time. Stage puts a template written by the test on
 * the top canvas, where one unit is one pixel, so positions can be compared directly. Input is
 * queued first and takes effect in the frame that follows, and animations are checked partway by
 * waiting less than they last.
 */
#include "engine/input/Input.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Canvas.h"
#include "framework/engine/VirtualJoystick.h"
#include "shell/ui/ListView.h"
#include "shell/ui/UIRootTwoD.h"
#include "shell/ui/VirtualJoystickWindow.h"
#include "support/Game.h"
#include "support/Vectors.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// The game on a screen of one pixel to the unit, with a template of the test's own on top.
struct Stage : Game {
    explicit Stage(const std::string& yaml) : Game({.files = {{"Widget.yaml", yaml}}, .screen = {750, 1200}}) {}

    // Without `down` the button keeps its state, so a move after a press is a drag.
    void Finger(Vec2 position, std::optional<bool> down = {}) {
        Input::Current().QueueMove(position);
        if (down) Input::Current().QueueButton(*down);
        Frame();
    }

    // The base class is constructed before this member, so the game already has Widget.yaml and
    // the canvas when the template is loaded here.
    SceneObject& widget = Resources::Load<Template>("Widget")->Instantiate(&UIRootTwoD::Instance().tipCanvas->Object());
};

Vec3 OnScreen(const SceneObject& stick, std::string_view part) {
    return {ScreenRectOf(*stick.Find(part))->Center(), 0};
}

TEST(Joystick, TheHandleStaysInReachAndSmallMovesAreToldApart) {
    Stage game("{include: Kit/Joystick, layer: 3, VirtualJoystick: {}}");
    game.Frame();
    VirtualJoystick& stick = VirtualJoystick::Instance();
    std::vector<std::string> heard;
    stick.OnMoving.Add(&stick, [&](Vec2 way) { heard.push_back(fmt::format("move {:.2f}", way.x)); });
    stick.OnSmallMoving.Add(&stick, [&] { heard.push_back("small"); });
    stick.OnMoveStop.Add(&stick, [&] { heard.push_back("stop"); });
    const auto alpha = [&] { return game.widget.Find("Handle")->Require<AlphaGroup>().Alpha(); };

    game.Finger({300, 400}, true);
    game.Finger({500, 400});
    // The finger is 200 units from where it pressed, but the handle stops at 128: 300 + 128 = 428.
    EXPECT_THAT(OnScreen(game.widget, "Handle"), IsNear({428, 400, 0}, 0.1f));
    EXPECT_EQ(alpha(), 0.2f);
    game.Finger({305, 400});
    game.Finger({315, 400});
    game.Finger({315, 400}, false);
    // The press itself counts as small, and so does the offset of 5 at 305. The offset of 15 at
    // 315 is a move of 15 / 128 = 0.12, and the pull past the rim one of 1.00.
    EXPECT_THAT(heard, ElementsAre("small", "move 1.00", "small", "move 0.12", "stop"));
    EXPECT_EQ(stick.MoveDir, Vec2(0));
    EXPECT_EQ(alpha(), 0);

    stick.SetIsFollowHandle(true);
    stick.SetResetCenterAfterSecs(1);
    game.Finger({10, 400}, true);
    // A press at x = 10 would put the base partly off the screen, so its centre is kept at 64.
    // When the finger goes to 500 the base is drawn after it until it is 128 behind, at 372, and
    // after the set second it centres on the finger.
    EXPECT_THAT(OnScreen(game.widget, "Bg"), IsNear({64, 400, 0}, 0.1f));
    game.Finger({500, 400});
    EXPECT_THAT(OnScreen(game.widget, "Bg"), IsNear({372, 400, 0}, 0.1f));
    game.Wait(1.1s);
    EXPECT_THAT(OnScreen(game.widget, "Bg"), IsNear({500, 400, 0}, 0.1f));
}

TEST(Joystick, TheWindowSteersOnlyWhileItIsUsed) {
    Game game;
    game.Open("VirtualJoystickWindow");
    VirtualJoystickWindow& window = VirtualJoystickWindow::Instance();
    std::vector<std::string> heard;
    window.OnMoving.Add(&window, [&](bool held, bool moving, Vec2 way) {
        heard.push_back(fmt::format("{} {} {:.1f} {:.1f}", held, moving, Length(way), Length(window.mMoveSpeed)));
    });
    game.Drag({200, 300}, {200, 600});
    ASSERT_GE(heard.size(), 3u);
    EXPECT_EQ(heard.front(), "true false 0.0 0.0");
    // The last entry is the release, so the one before it shows the full pull. The assertion on
    // the size above keeps this index within the vector.
    EXPECT_EQ(heard.end()[-2], "true true 1.0 1.0");
    EXPECT_EQ(heard.back(), "false false 0.0 0.0");
    EXPECT_THAT(OnScreen(window.Object(), "Bg"), IsNear({200, 300, 0}, 0.1f));

    heard.clear();
    window.mUsed = false;
    game.Drag({200, 300}, {200, 600});
    EXPECT_TRUE(heard.empty());
}

struct AnimatedList : testing::Test {
    SceneObject& Add(std::string name, int index = -1, float height = 100) {
        SceneObject& item = Resources::Load<Template>("Kit/Row")->Instantiate();
        item.SetName(std::move(name));
        // The height is set before the item is handed over, since the list grows it towards the
        // height it has then.
        item.Require<LayoutRect>().SetHeight(height);
        list.AddItem(item, index);
        return item;
    }
    std::string Order() const {
        std::string names;
        for (const auto& child : content.Children()) names += child->Name();
        return names;
    }
    static float Height(const SceneObject& object) { return object.Require<LayoutRect>().Height(); }

    // Declared before the two references below, which are taken from its widget.
    Stage game{"{include: Kit/ListView, layer: 3, LayoutRect: {size: [400, 250]}}"};
    ListView& list = game.widget.Require<ListView>();
    SceneObject& content = game.widget.Child(0);
};

TEST_F(AnimatedList, ItemsGrowInAndShrinkOut) {
    const Handle<SceneObject> a = &Add("a");
    const Handle<SceneObject> b = &Add("b");
    Add("c");
    game.Wait(0.1s);
    // The content has its full length at once, 3 x 100 + 40, while the items in it are only half
    // grown.
    EXPECT_EQ(Height(content), 340);
    EXPECT_NEAR(Height(*a), 50, 0.1);
    EXPECT_NEAR(a->LocalScale().y, 0.5, 1e-3);
    b->Destroy();
    game.Wait(0.2s);
    EXPECT_EQ(Height(*a), 100);

    EXPECT_TRUE(list.RemoveItem(*a));
    EXPECT_FALSE(list.RemoveItem(*a));
    game.Wait(0.1s);
    EXPECT_NEAR(Height(*a), 50, 0.1);
    Add("d", 2);
    // While it shrinks, a is still a child and holds its place; only its second removal is
    // refused.
    EXPECT_EQ(Order(), "acd");
    game.Wait(0.15s);
    EXPECT_FALSE(a);

    std::vector<float> handedOver;
    list.RemoveMethod = [&](SceneObject& item) { handedOver.push_back(Height(item)); };
    EXPECT_EQ(list.RemoveAllItems(), 3);
    game.Wait(0.25s);
    // After 0.15 s d had not finished growing, yet the callback sees 100: items are handed over at
    // their full height, not at the one the animation had reached.
    EXPECT_THAT(handedOver, ElementsAre(100, 100));
    EXPECT_EQ(Height(content), 10);
}

TEST_F(AnimatedList, KeepsOrderLengthAndScrollPosition) {
    list.AnimationTime = 0;
    game.Frame();
    Add("b");
    Add("d", -1, 40);
    list.NewElementOnTop = true;
    Add("c");
    Add("a", 7);
    // With NewElementOnTop, c goes first although it names no index. The 7 given for a is cut to
    // 3, the end of the list, and logged.
    EXPECT_EQ(Order(), "cbda");
    EXPECT_EQ(game.log.Count("被自动裁剪为【3】"), 1);
    EXPECT_EQ(Height(content), 450);
    list.SetSpacing(20);
    // The heights 100 + 100 + 40 + 100 = 340 and four spacings of 20 make 420.
    EXPECT_EQ(Height(content), 420);

    for (const auto& [index, progress] : {std::pair(2, 0.75f), {0, 0.f}, {9, 1.f}}) {
        list.LocateTo(index);
        auto& scroll = game.widget.Require<ScrollView>();
        EXPECT_FLOAT_EQ(scroll.Offset() / scroll.MaxOffset(), progress);
    }
    list.Sort([](const SceneObject& a, const SceneObject& b) { return a.Name() < b.Name(); });
    EXPECT_EQ(Order(), "abcd");
    const auto isTall = [](const SceneObject& item) { return Height(item) == 100; };
    EXPECT_EQ(list.FindItem(isTall), &list.GetItem(0));
    EXPECT_EQ(list.FindItems(isTall).size(), 3u);

    EXPECT_FALSE(list.RemoveItem(5));
    EXPECT_EQ(game.log.Count("没有索引为【5】"), 1);
    EXPECT_THROW(list.GetItem(-1), std::out_of_range);
    list.RemoveTop(2);
    EXPECT_EQ(Order(), "cd");
}

}  // namespace
