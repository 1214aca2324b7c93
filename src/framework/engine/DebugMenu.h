#pragma once

#include <cstddef>
#include <vector>

#include "engine/scene/Template.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace Veltrix {

/// What a developer sees of `DebugMgr`: a grid with a button for each command, the frame rate and the overlay lines.
class DebugMenu : public engine::Component {
public:
    static void Describe(engine::Fields<DebugMenu>& fields);

private:
    void Start() override;
    void Update() override;

    engine::Button& AddButton(std::string_view caption);
    void AddNewCommands();
    void SetOpen(bool open);
    void SetHidden(bool hidden);
    void CountFrame();
    void ShowOverlay();

    engine::Asset<engine::Template> guiSkin;  ///< One button.
    engine::Handle<engine::SceneObject> mPanel;
    engine::Handle<engine::SceneObject> mGrid;
    engine::Handle<engine::Label> mTxtOverlay;

    // The grid, in interface units from the top left.
    int initPosX = 40;
    int initPosY = 0;
    int width = 200;
    int height = 70;

    std::vector<engine::Handle<engine::Button>> mButtons;  ///< The first one opens and closes the rest.
    std::size_t mCommandsShown = 0;
    bool isOpen = false;
    bool mIsHiden = false;

    float frameUpdateInterval = 0.5f;  ///< Real seconds.
    double lastFrameTime = 0;
    int frames = 0;
    float fps = 0;
};

}  // namespace Veltrix
