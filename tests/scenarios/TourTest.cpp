/*
 * Plays through the game once per language and checks that visible text fits, is large enough and
 * is translated, and that buttons are big enough and on screen. A fixture gives each test its own
 * game, switched to the language under test, and an inspector that gathers faults while the body
 * runs and reports them at teardown. Three tests bring windows into view and let the inspector
 * look at them in several screen shapes. The toast test instead measures its one label directly,
 * text by text.
 */
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/Device.h"
#include "engine/locale/Localization.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "framework/util/Format.h"
#include "modules/tips/TipMgr.h"
#include "playtest/Script.h"
#include "shell/events/WorldEvents.h"
#include "shell/ui/MsgTipWindow.h"
#include "support/Game.h"
#include "support/Paths.h"
#include "world/model/MainTaskMgr.h"

using namespace engine;
using namespace K417Hospital;
using enum app::Module;

namespace {

constexpr IVec2 kShapes[] = {{450, 1050}, {720, 960}, {540, 960}};
constexpr float kLeastText = 22;
constexpr float kLeastButton = 80;

/// Collects what is wrong with all that is shown, each fault once.
class Inspector {
public:
    // The layout must be flushed after each change of screen, or the widgets would still be
    // measured in the previous shape. The last shape stays set on the device when this returns.
    void LookAtEveryShape() {
        for (const IVec2 shape : kShapes) {
            Device::Current().screen = shape;
            FlushLayout();
            for (const Label* label : Scene::Current().Root().GetAllInChildren<Label>()) Inspect(*label);
            for (const Button* button : Scene::Current().Root().GetAllInChildren<Button>()) Inspect(*button);
        }
    }

    const std::set<std::string>& Faults() const { return mFaults; }

private:
    void Inspect(const Label& label) {
        const std::string text = label.Text();
        if (text.empty()) return;
        // A label without a term passes if translating its text changes nothing; source text left
        // on screen in another language would come back different and so be a fault.
        const bool isTranslated =
            label.Term().empty() ? Translate(text) == text : Localization::Current().Knows(label.Term());
        Expect(!label.Overflows(), label, "has no room for " + text);
        Expect(label.ShownSize() >= kLeastText, label, "is too small");
        Expect(isTranslated, label, "does not translate " + text);
    }

    void Inspect(const Button& button) {
        const Vec2 size = button.Transform().Size();
        // The shorter side decides: a button of 200 by 60 fails although it is wide.
        Expect(std::min(size.x, size.y) >= kLeastButton, button, "is too small");
        const SceneObject& object = button.Object();
        // Buttons in a scroll view may lie outside the screen until scrolled to, so they skip the
        // position check, but not the size check above.
        if (object.GetInParents<ScrollView>() || &object == playtest::FindTarget("FlyWrapperArtWin.btnReward")) return;
        // One unit of slack on each side absorbs rounding: for 450x1050 the allowed area runs from
        // -1,-1 to 451,1051.
        const Rect screen{Vec2(-1), Vec2(Device::Current().screen + 1)};
        const Rect rect = button.Transform().ScreenRect().value();
        Expect(screen.Contains(rect.min) && screen.Contains(rect.max), button, "is off screen");
    }

    void Expect(bool holds, const Component& widget, std::string_view fault) {
        // The shape is not part of the message, so the same fault found in all three shapes is
        // stored once.
        if (!holds) mFaults.insert(fmt::format("{} {}", widget.Object().Path(), fault));
    }

    std::set<std::string> mFaults;
};

class Tour : public testing::TestWithParam<int> {
protected:
    void SetUp() override { Run(fmt::format("language {}", Localization::Languages()[GetParam()])); }

    // Runs even when a fatal assertion has left the test body early, so faults found until then
    // are still reported.
    void TearDown() override {
        for (const std::string& fault : mInspector.Faults()) ADD_FAILURE() << fault;
    }

    // The script's output is dropped, so a command can fail a test only by throwing.
    void Run(const std::string& command) {
        std::istringstream input(command);
        std::ostringstream output;
        playtest::RunScript(mGame, input, output);
    }

    Game mGame{{.modules = {Missions, Research, Achievements, Tips}, .fps = 10}};
    Inspector mInspector;
};

TEST_P(Tour, EveryTextCanBeReadAndEveryButtonTapped) {
    std::ifstream script(ShippedContent() / "../tools/playtest/tour.txt");
    ASSERT_TRUE(script);
    // Lines share one game, so each builds on the state left by those before it. A "shot" line is
    // not run but marks a moment to inspect.
    for (std::string line; std::getline(script, line) && !line.starts_with("# Hours of play");) {
        SCOPED_TRACE(line);
        ASSERT_NO_THROW(line.starts_with("shot") ? mInspector.LookAtEveryShape() : Run(line));
    }
}

TEST_P(Tour, SoItIsInTheWindowsThatNoScriptCanReach) {
    for (int patient = 0; patient < 60; ++patient) Veltrix::EventManager::Broadcast(LGEventAddProduct(1, 1, 0));
    mGame.Open("AchievementV2Window");
    mGame.Wait(0.5s);
    mGame.Tap("AchievementItemArtView.btnComplete");
    TipMgr::Instance().RandomNews();
    for (const char* window : {"TipNewsWindow", "HintWindow", "FlashTxtWindow", "LoadingWindow"}) mGame.Open(window);
    mGame.Wait(0.5s);
    // Proves that the tap brought up its window; otherwise the inspection below could pass without
    // having seen it.
    EXPECT_TRUE(mGame.IsOpen("AchievementCompleteWindow"));
    mInspector.LookAtEveryShape();
}

/// The script sees only the first world's upgrades; every world's titles must fit the same row.
TEST_P(Tour, EveryUpgradeTitleFitsItsRow) {
    mGame.Open("UpgradeValsWindow");
    mGame.Wait(0.5s);
    SceneObject* row = playtest::FindTarget("ZumUpgradeValsItemArtView.mTxtTitle");
    ASSERT_TRUE(row);
    Label& title = row->Require<Label>();
    int world = 1;
    // Stops at the first world without upgrades, so with worlds 1 to 5 filled it ends at 6. The
    // check after the loop also catches an empty or broken table, which would otherwise pass
    // unnoticed.
    for (; !MainTaskMgr::Instance().TasksOfFacID(world).empty(); ++world) {
        for (const MainTaskInfo* upgrade : MainTaskMgr::Instance().TasksOfFacID(world)) {
            title.SetTerm(upgrade->mRefTaskItem().Title);
            mInspector.LookAtEveryShape();
        }
    }
    EXPECT_EQ(world, 6) << "five worlds have upgrades";
}

/// The longest toast names the template of a window that cannot open, which the game has translated already; it must
/// still stand inside its box.
TEST_P(Tour, EveryToastFitsItsBox) {
    mGame.Open("MsgTipWindow");
    mGame.Wait(0.5s);
    MsgTipWindow* toast = MsgTipWindow::Find();
    ASSERT_TRUE(toast);
    const Label& message = playtest::FindTarget("MsgTipArtWin.txtTitle")->Require<Label>();
    std::vector<std::string> texts{"Msg_NoEnoughtGold", "Msg_CheckFailed", "Please wait, AD not ready",
                                   "Not much diamonds"};
    for (const char* folder : {"Hospital/UI", "ui"}) {
        for (const auto& entry : std::filesystem::directory_iterator(ShippedContent() / folder)) {
            const std::string file = fmt::format("{}/{}", folder, entry.path().filename().string());
            // The slash ties the match to the start of the file name: "ui/Win_A" is kept,
            // "ui/MyWin_A" is not.
            if (file.find("/Win_") == std::string::npos) continue;
            // The template is translated before the name goes in, since the lookup needs the
            // sentence with its {0} intact.
            texts.push_back(Util::Format(Translate("This cannot open, since {0} is at fault."), file));
            texts.push_back(Util::Format(Translate("A button here cannot be pressed, since {0} is at fault."), file));
        }
    }
    // A sign's canvas is named by the last file that made it.
    for (const auto& entry : std::filesystem::directory_iterator(ShippedContent() / "Hospital/World")) {
        const std::string file = "Hospital/World/" + entry.path().filename().string();
        texts.push_back(
            Util::Format(Translate("A part of this hospital cannot be tapped, since {0} is at fault."), file));
    }
    for (const std::string& text : texts) {
        toast->ShowTip(text);
        for (const IVec2 shape : kShapes) {
            Device::Current().screen = shape;
            FlushLayout();
            EXPECT_FALSE(message.Overflows()) << message.Text() << " at " << shape.x << "x" << shape.y;
        }
    }
}

// The parameter is an index into the language list, and the range leaves out its end, so a new
// language is covered without a change here.
INSTANTIATE_TEST_SUITE_P(Languages, Tour, testing::Range(0, static_cast<int>(Localization::Languages().size())));

}  // namespace
