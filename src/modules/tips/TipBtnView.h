#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

struct TipInfo;

namespace MVArt {

struct TipBtnArtView : engine::Component {
    engine::Handle<engine::Button> btnTip;
    engine::Handle<engine::Image> imgIcon;

    static void Describe(engine::Fields<TipBtnArtView>& fields);
};

}  // namespace MVArt

/// A button that stands for one tip and opens its window. A screen that listens to `LGEventShowTip` makes these over
/// instances of Hospital/UI/Modules/TipButton.
class TipBtnView : public engine::Tracked {
public:
    explicit TipBtnView(MVArt::TipBtnArtView& artView);

    /// Shows the button after its siblings.
    void Show(TipInfo& tip);
    bool isActiveAndEnabled() const { return mTipBtnArtView->IsActive(); }

private:
    void OnClick();

    engine::Handle<MVArt::TipBtnArtView> mTipBtnArtView;
    engine::Handle<TipInfo> mTipInfo;
};
