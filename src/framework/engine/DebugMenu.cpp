/*
 * Builds a grid of developer buttons from a template and writes the overlay text with the frame
 * rate. `Start` adds four fixed buttons; `Update` then adds one for each command newly found in
 * `DebugMgr`, so a command registered late still gets its button. `SetOpen` folds all but the
 * first button away, while `SetHidden` switches the whole panel. `SetOpen` reads the front of
 * `mButtons`, so the opening button must be added before anything else.
 */
#include "framework/engine/DebugMenu.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "framework/engine/DebugMgr.h"
#include "framework/engine/DynamicFrameMgr.h"

using namespace engine;

namespace Veltrix {

namespace {

constexpr KeyCode kHideKey{'h'};

void SetCaption(const Button& button, std::string_view caption) {
    Handle<Label>(button.Object().GetInChildren<Label>())->SetText(caption);
}

}  // namespace

void DebugMenu::Describe(Fields<DebugMenu>& fields) {
    fields.Required("guiSkin", &DebugMenu::guiSkin);
    fields.Required("mPanel", &DebugMenu::mPanel);
    fields.Required("mGrid", &DebugMenu::mGrid);
    fields.Required("mTxtOverlay", &DebugMenu::mTxtOverlay);
    // Buttons are placed in whole units, a row of them after another.
    fields.Optional("initPosX", &DebugMenu::initPosX, Between(-10'000, 10'000));
    fields.Optional("initPosY", &DebugMenu::initPosY, Between(-10'000, 10'000));
    fields.Optional("width", &DebugMenu::width, Between(0, 10'000));
    fields.Optional("height", &DebugMenu::height, Between(0, 10'000));
    fields.Optional("frameUpdateInterval", &DebugMenu::frameUpdateInterval, AtLeast(0));
    // Not for content: it lets playtest scripts aim at the buttons.
    fields.Optional("mButtons", &DebugMenu::mButtons);
}

void DebugMenu::Start() {
    DebugMgr& debug = DebugMgr::Instance();
    AddButton("").OnClick.Add(this, [this] { SetOpen(!isOpen); });
    AddButton("Hide-H").OnClick.Add(this, [this] { SetHidden(true); });
    AddButton("Triangles").OnClick.Add(&debug, [&debug] { debug.SetShowTriangleNum(!debug.IsShowTriangleNum()); });
    AddButton("Vertices").OnClick.Add(&debug, [&debug] { debug.SetShowVertex(!debug.IsShowVertex()); });
    // Gives the first button its caption, which `AddButton` left empty, and folds the others away.
    SetOpen(false);
}

void DebugMenu::Update() {
    // The key toggles while the button can just hide, so the key is the way back from a hidden
    // panel.
    if (Input::Current().KeyPressed(kHideKey)) SetHidden(!mIsHiden);
    CountFrame();
    AddNewCommands();
    // Counting and adding go on while hidden, so the frame rate and the grid are current when the
    // panel returns.
    if (!mIsHiden) ShowOverlay();
}

Button& DebugMenu::AddButton(std::string_view caption) {
    // Both lower limits of 1 guard the divisions and the remainder below: against a `width` of 0,
    // and against a start so far right that no column fits. With the default layout, a canvas 1080
    // units wide would give (1080 - 40) / 200 = 5 columns. Place 7 is then column 2 of row 1, at x
    // = 440 and y = 70.
    const int columns = std::max((static_cast<int>(Canvas::kScreenWidth) - initPosX) / std::max(width, 1), 1);
    const int place = static_cast<int>(mButtons.size());
    const IVec2 corner(initPosX + place % columns * width, initPosY + place / columns * height);

    auto& button = guiSkin->Instantiate(mGrid.Get()).Require<Button>();
    button.Transform().SetSize(Vec2(width, height));
    // The row offset counts downwards from the top, while the anchored position counts upwards,
    // hence the minus.
    button.Transform().SetAnchoredPosition(Vec2(corner.x, -corner.y));
    SetCaption(button, caption);
    // `mButtons` is still empty for the opening button, which therefore stays visible in a closed
    // grid. The handle must be stored after this test.
    button.Object().SetActive(isOpen || mButtons.empty());
    mButtons.emplace_back(&button);
    return button;
}

void DebugMenu::AddNewCommands() {
    // `mCommandsShown` is kept between frames, so a frame without new commands costs one
    // comparison. This relies on `DebugMgr` appending commands and never removing or reordering
    // them.
    for (const auto& commands = DebugMgr::Instance().Commands(); mCommandsShown < commands.size(); ++mCommandsShown) {
        const DebugMgr::Command& command = commands[mCommandsShown];
        AddButton(command.name).OnClick.Add(this, command.action);
    }
}

void DebugMenu::SetOpen(bool open) {
    isOpen = open;
    SetCaption(*mButtons.front(), open ? "Close" : "Debug");
    for (std::size_t i = 1; i < mButtons.size(); ++i) mButtons[i]->Object().SetActive(open);
}

void DebugMenu::SetHidden(bool hidden) {
    mIsHiden = hidden;
    mPanel->SetActive(!hidden);
}

void DebugMenu::CountFrame() {
    ++frames;
    const double passed = Time::UnscaledNow() - lastFrameTime;
    if (passed <= frameUpdateInterval) return;
    // 30 frames in 0.5 seconds give 60. The early return above leaves `passed` greater than zero
    // even with an interval of 0, so the division is sound.
    fps = static_cast<float>(std::exchange(frames, 0) / passed);
    lastFrameTime = Time::UnscaledNow();
}

void DebugMenu::ShowOverlay() {
    std::string text;
    // The lines are functions called anew on each refresh, so their cost is paid per frame while
    // the panel shows.
    for (const DebugMgr::InfoLine& line : DebugMgr::Instance().InfoLines()) text += line() + '\n';
    mTxtOverlay->SetText(fmt::format("{}FPS:{:.1f}{}", text, fps, DynamicFrameMgr::Instance().DebugTxt()));
}

}  // namespace Veltrix
