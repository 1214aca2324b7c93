/*
 * Tests the developer menu and its shortcut keys by using them as a developer would and reading
 * the effect from the managers behind them. Choose taps a menu entry by its caption and Press
 * sends a key, while InScene finds the menu and the objects that the commands act on. The long
 * test of the commands is one chain: money is added, cleared and earned again, so its steps depend
 * on the ones before. The last test follows the labels that show the size of a model.
 */
#include "economy/buffs/BufferMgr.h"
#include "economy/fly/FlyMgr.h"
#include "engine/core/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/engine/DebugMenu.h"
#include "framework/engine/DebugMgr.h"
#include "framework/engine/DynamicFrameMgr.h"
#include "framework/engine/TriangleLabels.h"
#include "support/Game.h"
#include "world/agents/Investor.h"
#include "world/model/FactoryDataMgr.h"

using namespace engine;
using namespace Veltrix;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

// Inactive objects are searched too, so a part of the scene can be found while it is switched off.
// The first match under the root is taken.
template <class T>
T& InScene() {
    return *Handle<T>(Scene::Current().Root().GetInChildren<T>(Inactive::Include));
}

// Compares the text of the first Label under each button, so every button of the menu needs one. A
// caption that is not found is a failure that does not stop the test.
void Choose(Game& game, std::string_view caption) {
    for (const Button* button : InScene<DebugMenu>().Object().GetAllInChildren<Button>()) {
        if (button->Object().GetInChildren<Label>()->Text() == caption) return game.Tap(button->Object());
    }
    ADD_FAILURE() << "the menu does not offer " << caption;
}

// A queued key is read by the next frame, so one is run before the caller looks at the effect.
void Press(Game& game, char32_t key) {
    Input::Current().QueueKey(KeyCode{key});
    game.Frame();
}

TEST(DeveloperMenu, AReleaseBuildRegistersEveryCommandButOffersNone) {
    Game game;
    std::vector<std::string> commands;
    for (const DebugMgr::Command& command : DebugMgr::Instance().Commands()) {
        const auto key = static_cast<char>(command.key);
        // A key of 0 means that the command has none, and its bare name is listed.
        commands.push_back(key ? fmt::format("{} [{}]", command.name, key) : command.name);
        if (key) Press(game, static_cast<char32_t>(command.key));
    }
    EXPECT_THAT(commands,
                ElementsAre("60FPS", "Dynamic", "满级全部-Z [z]", "清空金币", "清空钻石", "投资人", "清除", "二小时",
                            "加钱-Q [q]", "加钻石-D [d]", "飞行-T [t]", "飞行加速-S [s]", "Pause-Space [ ]"));
    // The keys for money were pressed in the loop as well, so an untouched balance of 5 shows that
    // they do nothing here.
    EXPECT_EQ(CoinMgr::Instance().mCoin(), 5);
    EXPECT_FALSE(game.Shows("DebugMenu"));
    DebugMgr::Instance().SetShowTriangleNum(true);
    EXPECT_FALSE(DebugMgr::Instance().IsShowTriangleNum());
}

TEST(DeveloperMenu, EveryCommandDoesWhatItSays) {
    Game game({.developer = true});
    CoinMgr& money = CoinMgr::Instance();
    // Opens the menu, so that the entries chosen below can be tapped.
    Choose(game, "Debug");
    game.Frame();
    for (const Label* caption : InScene<DebugMenu>().Object().GetAllInChildren<Label>())
        EXPECT_FALSE(caption->Overflows()) << caption->Text();
    Choose(game, "60FPS");
    EXPECT_EQ(Device::Current().targetFrameRate, 60);
    Choose(game, "Dynamic");
    EXPECT_EQ(DynamicFrameMgr::Instance().mForceDynamicType, DynamicType::High);

    Press(game, 'q');
    Press(game, 'd');
    Press(game, ' ');
    // The 5 coins from the start vanish in the rounding: next to 1e96 they are far below the last
    // digit of a double.
    EXPECT_DOUBLE_EQ(money.mCoin(), 1e96);
    // This is 1e30 rounded to a float and widened to a double, so the literal 1e30 would not be
    // equal to it.
    EXPECT_DOUBLE_EQ(money.mDiamond(), 1.0000000150474662e30);
    EXPECT_EQ(Time::Scale(), 1);
    Press(game, 'z');
    auto& world = K417Hospital::FactoryDataMgr::Instance().CurFactoryInfo();
    EXPECT_TRUE(world.mIsCompleted());
    Choose(game, "清空金币");
    Choose(game, "清空钻石");
    EXPECT_EQ(money.mCoin(), 0);
    EXPECT_EQ(money.mDiamond(), 0);

    world.mProducers().front()->Unlock();
    Choose(game, "二小时");
    // Two hours are 2 × 60 × 60 = 7200 seconds of base income. The coins were cleared above, so
    // the whole balance comes from this command.
    EXPECT_NEAR(money.mCoin() / world.IncomeBasePerSec(), 7200, 1e-3);

    const Vec3 start = InScene<K417Hospital::Investor>().Object().Position();
    Choose(game, "投资人");
    game.Wait(1s);
    EXPECT_GT(Distance(InScene<K417Hospital::Investor>().Object().Position(), start), 0.5f);

    // Both must be off beforehand, or the checks after the keys would prove nothing.
    EXPECT_FALSE(FlyMgr::Instance().IsShowFly || BufferMgr::Instance().BoostOpen());
    Press(game, 't');
    Press(game, 's');
    EXPECT_TRUE(FlyMgr::Instance().IsShowFly);
    EXPECT_TRUE(BufferMgr::Instance().BoostOpen());

    EXPECT_TRUE(game.Pref("Game_Version"));
    Choose(game, "清除");
    EXPECT_FALSE(game.Pref("Game_Version"));
}

TEST(DeveloperMenu, ShowsTheTimeScaleAndFrameRateUntilItIsHidden) {
    Game game({.developer = true, .fps = 30});
    Time::SetScale(2);
    game.Wait(1.2s);
    // The frame rate stays at 30 although game time runs twice as fast, so it is measured in
    // unscaled time.
    EXPECT_THAT(game.Text("DebugMenu.mTxtOverlay"), StartsWith("X2\nFPS:30.0 Resolution:"));
    EXPECT_FALSE(game.Shows("DebugMenu.mButtons[1]"));
    Choose(game, "Debug");
    Choose(game, "Hide-H");
    EXPECT_FALSE(game.Shows("DebugMenu.mTxtOverlay") || game.Shows("DebugMenu.mButtons[0]"));
    Press(game, 'h');
    // The key brings the menu back open, as it was when it was hidden.
    EXPECT_TRUE(game.Shows("DebugMenu.mButtons[1]"));
}

TEST(DeveloperMenu, LabelsFollowTheirModelsAndGoWithThem) {
    Game game(
        {.files = {{"Crates.yaml", "Model: {shapes: [{box: 1, repeat: [200, 1, 1], step: 2}]}"}}, .developer = true});
    SceneObject& crates = Resources::Load<Template>("Crates")->Instantiate();
    // Far from everything else in the scene, so a label can be told by its position alone.
    const Vec3 far(0, 500, 0);
    const auto labelFarAway = [&]() -> const Label* {
        for (const Label* label : InScene<TriangleLabels>().Object().GetAllInChildren<Label>()) {
            if (Distance(label->Object().Position(), far) < 0.01f) return label;
        }
        return nullptr;
    };
    Choose(game, "Debug");
    Choose(game, "Triangles");
    crates.SetPosition(far);
    game.Wait(1.1s);
    ASSERT_TRUE(labelFarAway());
    // A box has 12 triangles, so 200 of them make 2400. The vertices further down are 24 a box,
    // four for each of the six faces, which gives 4800.
    EXPECT_EQ(labelFarAway()->Text(), "2.4K");
    EXPECT_EQ(labelFarAway()->FontSize(), 32);
    EXPECT_EQ(labelFarAway()->GetColor(), (Color{1, 0, 0}));

    Choose(game, "Vertices");
    ASSERT_TRUE(labelFarAway());
    EXPECT_EQ(labelFarAway()->Text(), "4.8K");
    crates.Destroy();
    // Labels are brought up to date from time to time and not in each frame, so the test allows a
    // little over a second for the label to go.
    game.Wait(1.1s);
    EXPECT_FALSE(labelFarAway());
    // Choosing the kind that is not on display switched over before; this time the labels must
    // disappear altogether.
    Choose(game, "Triangles");
    EXPECT_EQ(InScene<TriangleLabels>().Object().ChildCount(), 0);
}

}  // namespace
