#pragma once

#include "engine/ui/LayoutRect.h"

namespace K417Hospital {

/// A panel that stands in the world and points at its own position. Its units are the interface's at every screen
/// shape. It slides so as to stay on screen and clear of the HUD, while its tail keeps pointing.
class SpeechBubble : public engine::Component {
public:
    static void Describe(engine::Fields<SpeechBubble>& fields);

private:
    void OnEnable() override { Update(); }
    void Update() override;

    engine::Handle<engine::LayoutRect> mBody;
    engine::Handle<engine::LayoutRect> mTail;  ///< A child of the body.
    engine::Edges mKeepClear;                  ///< Of the screen.
    engine::Vec2 mReach{0};                    ///< The longest slide: beyond it the panel leaves with its place.
    float mTailReach = 0;                      ///< From the middle of the body.
};

}  // namespace K417Hospital
