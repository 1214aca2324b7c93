#pragma once

#include "engine/ui/RectTransform.h"

namespace K417Hospital {

/// A panel that stands in the world and points at its own position. It slides so as to stay on screen and clear of
/// the HUD, but no further than its tail can follow.
class SpeechBubble : public engine::Component {
public:
    static void Describe(engine::Fields<SpeechBubble>& fields);

private:
    void OnEnable() override { Update(); }
    void Update() override;

    engine::Handle<engine::RectTransform> mBody;
    engine::Handle<engine::RectTransform> mTail;  ///< A child of the body.
    engine::Edges mKeepClear;                     ///< Of the screen, in interface units.
    engine::Vec2 mReach{0};                       ///< The longest slide, in the panel's own units.
};

}  // namespace K417Hospital
